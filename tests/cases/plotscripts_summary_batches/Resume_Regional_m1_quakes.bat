call SETTING.BAT
rem legend
call out\CARDS\Resume_R_Legend.bat
REM ******************************************************************************************
del Resume_Regional_m1_quakes_map.ps                                                                                                                                                                                                                                                                            
REM ******************************************************************************************
REM
REM Complete map for plot
REM PALETTE
del dempalette.cpt
del palette_epiperc.cpt
del palette_angle.cpt
del palette_percentage.cpt
echo -6000 150 6000 150 > dempalette.cpt
rem makecpt -Cglobe -T-6000/6000/20 -Z > dempalette.cpt
rem makecpt -Crelief -T-6000/6000/20 -Z > dempalette.cpt
rem makecpt -Ctopo -T-6000/6000/20 -Z > dempalette.cpt
rem copy C:\GMT\share\cpt\GMT_gebco.cpt dempalette.cpt
rem copy C:\GMT\share\cpt\GMT_gebco_bw.cpt dempalette.cpt
makecpt -Cseis -T1/90/2 -Z -I > palette_angle.cpt
makecpt -Cseis -T0/100/5 -Z -I > palette_percentage.cpt
makecpt -Cseis -T0/100/10 -Z -I > palette_epiperc.cpt
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00001.80 -Y00006.60 -O -K >> temp.ps
del cardposition.txt
pscoast -R%limits% -J%pro% -B%frame% -Dh -S0/100/220 -G220/220/220 -A400/0/4 -Na1 -W1/0/0/0 -O -K >> temp.ps
pscoast -R -J -B%frame% -Dh -A400/0/4 -Na1 -W1/0/0/0 -O -K >> temp.ps
rem Bootstrap boxes (ordinated distribution)
rem call Service_azi_bst_m1_quakes.bat
rem colored box plot
call Service_colored_box_m1_quakes.bat
pscoast -R -J  -Dh -A400/0/4 -Na1 -W1/0/0/0 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\Resume_Regional_m1_quakes_map.ps
copy temp.ps  PS\Resume_Regional_m1_quakes_map.ps                                                                                                                                                                                                                                                                            

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
del box_RGB.dat
del box_bd_RGB.dat
del dempalette.cpt
del palette_epiperc.cpt
del palette_angle.cpt
del palette_percentage.cpt
