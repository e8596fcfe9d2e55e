IF EXIST multiple GOTO yesmultiple
call .\OUT\CARDS\SETTING.BAT
call .\OUT\CARDS\SETTING.BAT
rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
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
REM ******************************************************************************************
:yesmultiple
IF NOT EXIST multiple GOTO continue
REM ######################################################
REM  ## ATTENTION: file MULTIPLE EXIST: GMTSET DISABLED ##
REM ######################################################
:continue
REM ******************************************************************************************
del temp.ps
del H_epi_bst_m0_1908_12_28_Messina.grd                                                                                                                                                                                                                                                                         
del H_epi_bst_m0_1908_12_28_Messina_gradient.grd                                                                                                                                                                                                                                                                
REM ******************************************************************************************
rem xyz2grd .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -I0.01
rem grdgradient H_epi_bst_m0_1908_12_28_Messina.grd -GH_epi_bst_m0_1908_12_28_Messina_gradient.grd -A4 -Nt
rem surface .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -I0.01 -C10 -T0.5
triangulate .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -JM10 -I0.001 > NUL
REM ******************************************************************************************
psbasemap -R%orientdim% -Jx1 -G255/255/205 -K > temp.ps
REM ******************************************************************************************
REM LEGEND
REM ******************************************************************************************
REM
REM frame
REM
del plot_frame.gmt
echo   0.5   0.5  > plot_frame.gmt
echo  20.5   0.5 >> plot_frame.gmt
echo  20.5   7.5 >> plot_frame.gmt
echo   0.5   7.5 >> plot_frame.gmt
echo   0.5   0.5 >> plot_frame.gmt
psxy plot_frame.gmt -R -Jx1 -M -W1/0/0/255 -G200/200/255 -O -K >> temp.ps
del plot_frame.gmt
echo   0.5  25.5  > plot_frame.gmt
echo  20.5  25.5 >> plot_frame.gmt
echo  20.5  29.2 >> plot_frame.gmt
echo   0.5  29.2 >> plot_frame.gmt
echo   0.5  25.5 >> plot_frame.gmt
psxy plot_frame.gmt -R -Jx1 -M -W1/0/0/255 -G180/180/205 -O -K >> temp.ps
del plot_frame.gmt
echo   0.5  19.2  > plot_frame.gmt
echo  20.5  19.2 >> plot_frame.gmt
echo  20.5  25.2 >> plot_frame.gmt
echo   0.5  25.2 >> plot_frame.gmt
echo   0.5  19.2 >> plot_frame.gmt
psxy plot_frame.gmt -R -Jx1 -M -W1/255/0/255 -G200/200/255 -O -K >> temp.ps
del plot_frame.gmt
echo   0.5   7.7  > plot_frame.gmt
echo  20.5   7.7 >> plot_frame.gmt
echo  20.5  19.0 >> plot_frame.gmt
echo   0.5  19.0 >> plot_frame.gmt
echo   0.5   7.7 >> plot_frame.gmt
psxy plot_frame.gmt -R -Jx1 -M -W1/255/0/0 -O -K >> temp.ps
del plot_frame.gmt
REM
REM LEGEND
REM
REM BOOTSTRAP ERROR ELLIPSE
del ellipse.gmt
echo    1.5  28.6     160     0.7   0.3 > ellipse.gmt
psxy ellipse.gmt -R -Jx1 -Se -W3/0/0/0ta -O -K >> temp.ps
del ellipse.gmt
REM BOOTSTRAP EPICENTER 
del epicenter.gmt
echo    1.5  28.6   > epicenter.gmt
psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del text.txt
echo    2.7  28.6    9     0     2  LM  Epicenter and Bootstrap Error Ellipse > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM
REM HESSIAN ERROR ELLIPSE
del ellipse.gmt
echo    1.5  27.8     160     0.7   0.3 > ellipse.gmt
psxy ellipse.gmt -R -Jx1 -Se -W3/0/0/0to -O -K >> temp.ps
del ellipse.gmt
REM EPICENTER
del epicenter.gmt
echo    1.5  27.8   > epicenter.gmt
psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del text.txt
echo    2.7  27.8    9     0     2  LM  Epicenter and Hessian Error Ellipse > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM SEISMOGENIC BOX
del rectangle.gmt
rem echo   12.0  28.6    0.5   0.25 > rectangle.gmt
rem psxy rectangle.gmt -R -Jx1 -Sr -W5/0/0/0 -O -K >> temp.ps
echo  10.0   28.3   > rectangle.gmt
echo   9.7   28.7  >> rectangle.gmt
echo   8.6   28.0  >> rectangle.gmt
echo   8.9   27.6  >> rectangle.gmt
echo  10.0   28.3  >> rectangle.gmt
psxy rectangle.gmt -R -Jx1 -M -W5/0/0/0 -O -K >> temp.ps
del rectangle.gmt
del text.txt
echo  10.2  28.1    9     0     2  LM  Seismogenic Box > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM BOX_AZIMUTH BOOTSTRAP ERROR
del rectangle.gmt
rem echo   12.0  28.6    0.5   0.25 > rectangle.gmt
rem psxy rectangle.gmt -R -Jx1 -Sr -W3/0/0/0ta -O -K >> temp.ps
echo   14.6   28.9   > rectangle.gmt
echo   14.45  29.1  >> rectangle.gmt
echo   13.4   28.4  >> rectangle.gmt
echo   13.55  28.2  >> rectangle.gmt
echo   14.65  28.9  >> rectangle.gmt
psxy rectangle.gmt -R -Jx1 -M -W3/0/0/0ta -O -K >> temp.ps
del rectangle.gmt
del text.txt
echo   15.2  28.6    9     0     2  LM  Bootstrap Azimuth Box std > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM BOX_AZIMUTH HESSIAN ERROR
del rectangle.gmt
rem echo   12.0  28.3    0.5   0.25 > rectangle.gmt
rem psxy rectangle.gmt -R -Jx1 -Sr -W6/0/0/0to -O -K >> temp.ps
echo   14.6   28.1   > rectangle.gmt
echo   14.45  28.3  >> rectangle.gmt
echo   13.4   27.6  >> rectangle.gmt
echo   13.55  27.4  >> rectangle.gmt
echo   14.65  28.1  >> rectangle.gmt
psxy rectangle.gmt -R -Jx1 -M -W6/0/0/0to -O -K >> temp.ps
del rectangle.gmt
del text.txt
echo   15.2  27.8    9     0    2  LM  Hessian Azimuth Box std > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM
REM PSSCALE BOOTSTRAP EPICENTER DENSITY %%
REM
psscale -D16.75/26.5/6/0.3h -Cpalette_epiperc.cpt -L -E -O -K >> temp.ps
del text.txt
echo   16.75  26.8     9     0       2  CM  Bootstrap Epicenter Density (%%) > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM METHODS SYMBOLS
REM EPICENTER 
del epicenter.gmt
echo    0.90   27.00  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Si0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    1.70   27.00   > line.gmt
echo    2.30   27.00  >> line.gmt
psxy line.gmt -R -Jx1 -W8/000/000/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    2.50  27.00  9    0   2  LM  Method n. 0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    0.90   26.60  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Sc0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    1.70   26.60   > line.gmt
echo    2.30   26.60  >> line.gmt
psxy line.gmt -R -Jx1 -W8/255/000/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    2.50  26.60  9    0   2  LM  Method n. 1 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    4.70   26.60  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Sd0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    5.50   26.60   > line.gmt
echo    6.10   26.60  >> line.gmt
psxy line.gmt -R -Jx1 -W8/000/255/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    6.30  26.60  9    0   2  LM  Method n. 2 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    0.90   26.20  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -St0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    1.70   26.20   > line.gmt
echo    2.30   26.20  >> line.gmt
psxy line.gmt -R -Jx1 -W8/000/000/255 -O -K >> temp.ps
del line.gmt
del text.txt
echo    2.50  26.20  9    0   2  LM  Method n. 3 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    4.70   26.20  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Ss0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    5.50   26.20   > line.gmt
echo    6.10   26.20  >> line.gmt
psxy line.gmt -R -Jx1 -W8/000/255/255 -O -K >> temp.ps
del line.gmt
del text.txt
echo    6.30  26.20  9    0   2  LM  Method n. 4 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    0.90   25.80  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Sn0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    1.70   25.80   > line.gmt
echo    2.30   25.80  >> line.gmt
psxy line.gmt -R -Jx1 -W8/255/255/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    2.50  25.80  9    0   2  LM  Method n. 5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM DEPTH PALETTE
del blockdepth.gmt
echo     9.600   27.540   > blockdepth.gmt
echo    10.000   27.540  >> blockdepth.gmt
echo    10.000   27.400  >> blockdepth.gmt
echo     9.600   27.400  >> blockdepth.gmt
echo     9.600   27.540  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G000/000/000 -W1/000/000/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo   10.20   27.47   8    0    2  LM  Depth   0.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     9.600   27.335   > blockdepth.gmt
echo    10.000   27.335  >> blockdepth.gmt
echo    10.000   27.035  >> blockdepth.gmt
echo     9.600   27.035  >> blockdepth.gmt
echo     9.600   27.335  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G255/255/150 -W1/255/255/150 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo   10.20   27.19   8    0    2  LM  Depth   0.00 -   4.27 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     9.600   27.050   > blockdepth.gmt
echo    10.000   27.050  >> blockdepth.gmt
echo    10.000   26.910  >> blockdepth.gmt
echo     9.600   26.910  >> blockdepth.gmt
echo     9.600   27.050  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G125/125/125 -W1/125/125/125 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo   10.20   26.98   8    0    2  LM  Depth   4.27 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     9.600   26.845   > blockdepth.gmt
echo    10.000   26.845  >> blockdepth.gmt
echo    10.000   26.545  >> blockdepth.gmt
echo     9.600   26.545  >> blockdepth.gmt
echo     9.600   26.845  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G255/170/000 -W1/255/170/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo   10.20   26.70   8    0    2  LM  Depth   4.27 -  10.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     9.600   26.520   > blockdepth.gmt
echo    10.000   26.520  >> blockdepth.gmt
echo    10.000   26.220  >> blockdepth.gmt
echo     9.600   26.220  >> blockdepth.gmt
echo     9.600   26.520  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G190/110/000 -W1/190/110/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo   10.20   26.37   8    0    2  LM  Depth  10.00 -  20.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     9.600   26.195   > blockdepth.gmt
echo    10.000   26.195  >> blockdepth.gmt
echo    10.000   25.895  >> blockdepth.gmt
echo     9.600   25.895  >> blockdepth.gmt
echo     9.600   26.195  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G160/000/000 -W1/160/000/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo   10.20   26.05   8    0    2  LM  Depth  20.00 -  40.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     9.600   25.870   > blockdepth.gmt
echo    10.000   25.870  >> blockdepth.gmt
echo    10.000   25.570  >> blockdepth.gmt
echo     9.600   25.570  >> blockdepth.gmt
echo     9.600   25.870  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G215/215/215 -W1/215/215/215 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo   10.20   25.72   8    0    2  LM  Depth  40.00 - 998.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM ******************************************************************************************
REM END LEGEND
REM ******************************************************************************************
REM Earthquake box and location
REM ******************************************************************************************
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00002.00 -Y00001.50 -O -K >> temp.ps
del cardposition.txt
pscoast -R%limitsr% -B%framer% -J%pror% -Di -W1/0/0/0 -Na1 -S0/100/220 -G220/220/220 -O -K >> temp.ps
rem Symbol (on Italy map)
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_m0_1908_12_28_Messina.gmt -R -J  -Si0.8 -W3/000/000/000 -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_m0_1908_12_28_Messina.gmt -R -J -Sc1.2 -W9/255/0/0 -O -K >> temp.ps
REM
REM low frame: rose and histogram plot
REM
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00006.30 -Y00000.70 -O -K >> temp.ps
del cardposition.txt
psrose .\OUT\HISTOGRAM\1908_12_28_Messina\H_azim_bst_m0_1908_12_28_Messina.xls -Ba10f10g00001/10g10 -R00000/00020/000.00000/360.00000 -A00001r -S2.2  -G255/0/0 -W1/0/0/0 -T -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00005.70 -Y-0000.20 -O -K >> temp.ps
del cardposition.txt
pshistogram .\OUT\HISTOGRAM\1908_12_28_Messina\H_azi_bst_m0_1908_12_28_Messina.xls -Ba20f5:"Azimuth (degrees) bin    1.00000":/a00005f00003:"Number":wSnE -R000.00000/180.00000/00000/00010 -JX5/5 -G255/0/0 -L0.5p -Z0 -W001.00000 -O -K >> temp.ps
REM ******************************************************************************************
REM END Earthquake box and location
REM ******************************************************************************************
REM Plot Maps
REM ******************************************************************************************
REM
REM high frame: density plot
REM
REM parallel azimuth direction
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0011.20 -Y00018.50 -O -K >> temp.ps
del cardposition.txt
pscoast  -R015.55000/015.70600/038.15000/038.25000 -JM0004.3 -E045/0015 -B%frameb% -G220/220/220 -S0/100/220 -T015.71/038.21/3 -O -K >> temp.ps
grdview H_epi_bst_m0_1908_12_28_Messina.grd -R015.55000/015.70600/038.15000/038.25000 -JM -JZ3 -E045/015 -Cpalette_epiperc.cpt -B0.5/0.5/020:"perc":nESZ -Qc -O -K >> temp.ps
pscoast  -R -JM -E045/0015 -B%frameb% -N1 -T015.71/038.21/3 -O -K >> temp.ps
REM perpendicular azimuth direction
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pscoast  -R015.55000/015.70600/038.15000/038.25000 -JM0004.3 -E135/0015 -B%frameb% -G220/220/220 -S0/100/220 -T015.71/038.21/3 -O -K >> temp.ps
grdview H_epi_bst_m0_1908_12_28_Messina.grd -R015.55000/015.70600/038.15000/038.25000 -JM -JZ3 -E135/015 -Cpalette_epiperc.cpt -B0.5/0.5/020:"perc":nESZ -Qc -O -K >> temp.ps
pscoast  -R -JM -E135/0015 -B%frameb% -N1 -T015.71/038.21/3 -O -K >> temp.ps
REM
REM main map plot (density)
REM
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0011.80 -Y-0012.10 -O -K >> temp.ps
del cardposition.txt
pscoast -R015.23/016.03/037.85/038.55 -JM0005.6 -B%frameb% -Dh -S255/255/255 -G220/220/220 -W1/0/0/0 -O -K  >> temp.ps
pscoast -R -B%frameb% -JM -Dh -S0/100/220 -Na1 -W1/255/0/0 -Lf015.63/037.90/50/10 -O -K >> temp.ps
grdview H_epi_bst_m0_1908_12_28_Messina.grd -R -JM -Cpalette_epiperc.cpt -Qc -O -K >> temp.ps
rem grdgradient H_epi_bst_m0_1908_12_28_Messina.grd -GH_epi_bst_m0_1908_12_28_Messina_gradient.grd -A0 -Nt
rem grdimage H_epi_bst_m0_1908_12_28_Messina.grd -R -JM -Cpalette_epiperc.cpt -O -K >> temp.ps
rem grdcontour H_epi_bst_m0_1908_12_28_Messina.grd -R -JM -A100t -W1/255/0/0 O -K >> temp.ps
pscoast -R -B%frameb% -JM -Dh -Na1 -W1/255/0/0 -Lf015.63/037.90/50/10 -O -K >> temp.ps
rem     6090
rem EVENT:1908_12_28_Messina
rem   DATE      TIME       LAT    LAT_STD    LON    LON_STD  DEPTH  DEPTH_STD     ME   ME_ST                 LOCALITY                    NTOT   NAZ  NBSTR  AZIMUTH RAYLEIGH  KUIPER M_ST M_ER   I0  AZ_ER  LAT_ERHM  LON_ERHM  DEP_ERHM    LENGTH   LEN_STD     WIDTH   WID_STD AX_ELL_MX AZ_ELL_MX AX_ELL_MN AZ_ELL_MN   ELL_ECC
rem 12/28/1908  04:20     38.200    0.030   15.600    0.040   10.000    2.500A   7.10   0.12W Messina                                     120    80         045+-005                   0.21 0.21  11.0 +-012     0.051     0.062     3.300    40.000     4.500    20.000     2.250     5.200    30.000     2.100   120.000     0.900
rem
rem Bootstrap box, epicenter plot
rem
rem psxy .\OUT\GMT\INDIVIDUAL\BOOTSTRAP\1908_12_28_Messina\Bootstrap_bx_m0_1908_12_28_Messina.gmt -R -JM -M -L -W1/000/000/000ta -O -K >> temp.ps
rem psxy .\OUT\GMT\INDIVIDUAL\BOOTSTRAP\1908_12_28_Messina\Bootstrap_ep_m0_1908_12_28_Messina.gmt -R -JM -Si0.3 -W1/000/000/000 -O -K >> temp.ps
rem gradient epicenter density
del H_epi_bst_m0_1908_12_28_Messina.grd
rem xyz2grd .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -I0.01
rem grdgradient H_epi_bst_m0_1908_12_28_Messina.grd -GH_epi_bst_m0_1908_12_28_Messina_gradient.grd -A4 -Nt
rem surface .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -I0.01 -C10 -T0.5
triangulate .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -Jx10 -I0.001 > NUL
grdview H_epi_bst_m0_1908_12_28_Messina.grd -R -JM -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps
del H_epi_bst_m0_1908_12_28_Messina.grd
rem
rem box, epicenter plot
rem
rem Single box
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_m0_1908_12_28_Messina.gmt -R -JM -M -L -W4/000/000/000 -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ci_m0_1908_12_28_Messina.gmt -R -JM -SE -M -L -W4/000/000/000 -O -K >> temp.ps
rem Single box errors
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_bst_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_bst_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ci_bst_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_err_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_err_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ci_err_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem Epicenter
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_m0_1908_12_28_Messina.gmt -R -JM -Si0.3 -W3/000/000/000 -G190/110/000 -O -K >> temp.ps
rem Epicenter errors
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_bst_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_err_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem
rem END EVENT:1908_12_28_Messina
rem
pscoast -R -JM -Dh -Na1 -W1/0/0/0 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\Cards_Earthquake_m0_1908_12_28_Messina_azimuth_epicenter_density.ps
copy temp.ps  PS\Cards_Earthquake_m0_1908_12_28_Messina_azimuth_epicenter_density.ps                                                                                                                                                                                                                                         

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
IF EXIST multiple GOTO yesmultiple2
del dempalette.cpt
del palette_epiperc.cpt
:yesmultiple2
del H_epi_bst_m0_1908_12_28_Messina.grd                                                                                                                                                                                                                                                                         
del H_epi_bst_m0_1908_12_28_Messina_gradient.grd                                                                                                                                                                                                                                                                
