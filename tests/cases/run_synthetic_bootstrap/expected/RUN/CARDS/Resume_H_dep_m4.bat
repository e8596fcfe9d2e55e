IF EXIST multiple GOTO yesmultiple
del multiple
call .\RUN\CARDS\SETTING.BAT
rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
REM ******************************************************************************************
REM ******************************************************************************************
:yesmultiple
IF NOT EXIST multiple GOTO continue
REM ######################################################
REM  ## ATTENTION: file MULTIPLE EXIST: GMTSET DISABLED ##
REM ######################################################
:continue
REM ******************************************************************************************
REM PALETTE
del dempalette.cpt
del palette_epiperc.cpt
echo -6000 150 6000 150 > dempalette.cpt
rem makecpt -Cglobe -T-6000/6000/20 -Z > dempalette.cpt
rem makecpt -Crelief -T-6000/6000/20 -Z > dempalette.cpt
rem makecpt -Ctopo -T-6000/6000/20 -Z > dempalette.cpt
rem copy C:\GMT\share\cpt\GMT_gebco.cpt dempalette.cpt
rem copy C:\GMT\share\cpt\GMT_gebco_bw.cpt dempalette.cpt
makecpt -Cseis -T0/100/10 -Z -I > palette_epiperc.cpt
del quelt_dem_gradient.grd
grdgradient  -Gquelt_dem_gradient.grd -A4 -Nt
call .\RUN\CARDS\1905_03_12_North_Hills\H_bootst_dep_bst_m4_1905_03_12_North_Hills.bat                                                                                                                                                                                                                                                              
call .\RUN\CARDS\1912_03_12_South_Valley\H_bootst_dep_bst_m4_1912_03_12_South_Valley.bat                                                                                                                                                                                                                                                             
rem routine histendbat
del dempalette.cpt
del palette_epiperc.cpt
del quelt_dem_gradient.grd
