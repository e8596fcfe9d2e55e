call .\RUN\CARDS\SETTING.BAT
rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
REM ******************************************************************************************
REM ******************************************************************************************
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
REM ******************************************************************************************
del temp.ps
del box_RGB.dat
del box_bd_RGB.dat
REM temp
REM ******************************************************************************************
REM **********************************
REM LEGEND
psbasemap -R%orientdim% -Jx1 -G255/255/255 -K > temp.ps
REM **********************************
REM BOOTSTRAP ERROR ELLIPSE
del ellipse.gmt
echo    3.0   5.2     160     0.7   0.3 > ellipse.gmt
psxy ellipse.gmt -R -Jx1 -Se -W3/000/000/000ta -O -K >> temp.ps
del ellipse.gmt
REM **********************************
REM EPICENTER
del epicenter.gmt
echo    3.0   5.2   > epicenter.gmt
psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/000/000/000 -O -K >> temp.ps
del epicenter.gmt
del text.txt
echo    4.2   5.2    9       0       2  LM  Epicenter and Bootstrap Error Ellipse > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
REM HESSIAN ERROR ELLIPSE
del ellipse.gmt
echo    3.0   4.4     160     0.7   0.3 > ellipse.gmt
psxy ellipse.gmt -R -Jx1 -Se -W3/000/000/000to -O -K >> temp.ps
del ellipse.gmt
REM **********************************
REM EPICENTER
del epicenter.gmt
echo    3.0   4.4   > epicenter.gmt
psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/000/000/000 -O -K >> temp.ps
del epicenter.gmt
del text.txt
echo    4.2   4.4    9       0       2  LM  Epicenter and Hessian Error Ellipse > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
REM RECTANGLE BOX
del rectangle.gmt
rem echo   11.0   4.7     0.5   0.25 > rectangle.gmt
echo   11.6    5.1   > rectangle.gmt
echo   11.45   5.3  >> rectangle.gmt
echo   10.4    4.6  >> rectangle.gmt
echo   10.55   4.4  >> rectangle.gmt
echo   11.65   5.1  >> rectangle.gmt
psxy rectangle.gmt -R -Jx1 -M -W3/000/000/000 -O -K >> temp.ps
del rectangle.gmt
del text.txt
echo   12.2   4.7    9     0     2  LM  Box > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
REM BOX_AZIMUTH BOOTSTRAP ERROR
del rectangle.gmt
rem echo   14.0   5.2     0.5   0.25 > rectangle.gmt
echo   14.6    5.5   > rectangle.gmt
echo   14.45   5.7  >> rectangle.gmt
echo   13.4    5.0  >> rectangle.gmt
echo   13.55   4.8  >> rectangle.gmt
echo   14.65   5.5  >> rectangle.gmt
psxy rectangle.gmt -R -Jx1 -M -W3/000/000/000ta -O -K >> temp.ps
del rectangle.gmt
del text.txt
echo   15.2   5.2    9     0     2   LM  Bootstrap Azimuth Box std > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
REM BOX_AZIMUTH HESSIAN ERROR
del rectangle.gmt
rem echo   14.0   4.4     0.5   0.25 > rectangle.gmt
echo   14.6    4.7   > rectangle.gmt
echo   14.45   4.9  >> rectangle.gmt
echo   13.4    4.2  >> rectangle.gmt
echo   13.55   4.0  >> rectangle.gmt
echo   14.65   4.7  >> rectangle.gmt
psxy rectangle.gmt -R -Jx1 -M -W3/000/000/000to -O -K >> temp.ps
del rectangle.gmt
del text.txt
echo   15.2   4.4    9     0     2   LM  Hessian Azimuth Box std > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
REM PSSCALE BOX AZIMUTH ERROR
psscale -D15.75/3.7/8.0/0.3h -Cpalette_angle.cpt -L -E -O -K >> temp.ps
del text.txt
echo   15.75   2.5    9       0       2  CM  Azimuth standard deviation degrees > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
REM PSSCALE BOOTSTRAP EPICENTER DENSITY %%
psscale -D15.75/2/8.0/0.3h -Cpalette_epiperc.cpt -L -E -O -K >> temp.ps
del text.txt
echo   15.75   0.8     9    0    2  CM  Bootstrap Epicenter Density (%%) > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
REM PSSCALE BOOTSTRAP AZIMUTH %%
rem psscale -D15.75/2/8.0/0.3h -Cpalette_percentage.cpt -B5 -E -O -K >> temp.ps
rem del text.txt
rem echo   15.75   0.8    9    0    2  CM  Bootstrap direction percentage (%%) > text.txt
rem pstext text.txt -R -Jx1 -O -K >> temp.ps
rem del text.txt
REM **********************************
REM EPICENTER 
del epicenter.gmt
echo    1.60    3.20  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Si0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    2.60    3.20   > line.gmt
echo    3.60    3.20  >> line.gmt
psxy line.gmt -R -Jx1 -W3/000/000/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    4.60   3.20  9    0   2  LM  Method n. 0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    1.60    2.80  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Sc0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    2.60    2.80   > line.gmt
echo    3.60    2.80  >> line.gmt
psxy line.gmt -R -Jx1 -W3/255/000/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    4.60   2.80  9    0   2  LM  Method n. 1 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    1.60    2.40  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Sd0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    2.60    2.40   > line.gmt
echo    3.60    2.40  >> line.gmt
psxy line.gmt -R -Jx1 -W3/000/255/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    4.60   2.40  9    0   2  LM  Method n. 2 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    1.60    2.00  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -St0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    2.60    2.00   > line.gmt
echo    3.60    2.00  >> line.gmt
psxy line.gmt -R -Jx1 -W3/000/000/255 -O -K >> temp.ps
del line.gmt
del text.txt
echo    4.60   2.00  9    0   2  LM  Method n. 3 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    1.60    1.60  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Ss0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    2.60    1.60   > line.gmt
echo    3.60    1.60  >> line.gmt
psxy line.gmt -R -Jx1 -W3/000/255/255 -O -K >> temp.ps
del line.gmt
del text.txt
echo    4.60   1.60  9    0   2  LM  Method n. 4 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM EPICENTER 
del epicenter.gmt
echo    1.60    1.20  > epicenter.gmt
psxy epicenter.gmt -R -Jx1  -Sn0.3 -W1/0/0/0 -O -K >> temp.ps
del epicenter.gmt
del line.gmt
echo    2.60    1.20   > line.gmt
echo    3.60    1.20  >> line.gmt
psxy line.gmt -R -Jx1 -W3/255/255/000 -O -K >> temp.ps
del line.gmt
del text.txt
echo    4.60   1.20  9    0   2  LM  Method n. 5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM **********************************
del blockdepth.gmt
echo     7.600     3.320   > blockdepth.gmt
echo     8.000     3.320  >> blockdepth.gmt
echo     8.000     3.120  >> blockdepth.gmt
echo     7.600     3.120  >> blockdepth.gmt
echo     7.600     3.320  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G000/000/000 -W1/000/000/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo     8.20      3.22   9     0     2  LM  Depth   0.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     7.600     3.040   > blockdepth.gmt
echo     8.000     3.040  >> blockdepth.gmt
echo     8.000     2.640  >> blockdepth.gmt
echo     7.600     2.640  >> blockdepth.gmt
echo     7.600     3.040  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G255/255/150 -W1/255/255/150 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo     8.20      2.84   9     0     2  LM  Depth   0.00 -   4.27 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     7.600     2.660   > blockdepth.gmt
echo     8.000     2.660  >> blockdepth.gmt
echo     8.000     2.460  >> blockdepth.gmt
echo     7.600     2.460  >> blockdepth.gmt
echo     7.600     2.660  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G125/125/125 -W1/125/125/125 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo     8.20      2.56   9     0     2  LM  Depth   4.27 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     7.600     2.380   > blockdepth.gmt
echo     8.000     2.380  >> blockdepth.gmt
echo     8.000     1.980  >> blockdepth.gmt
echo     7.600     1.980  >> blockdepth.gmt
echo     7.600     2.380  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G255/170/000 -W1/255/170/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo     8.20      2.18   9     0     2  LM  Depth   4.27 -  10.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     7.600     1.950   > blockdepth.gmt
echo     8.000     1.950  >> blockdepth.gmt
echo     8.000     1.550  >> blockdepth.gmt
echo     7.600     1.550  >> blockdepth.gmt
echo     7.600     1.950  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G190/110/000 -W1/190/110/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo     8.20      1.75   9     0     2  LM  Depth  10.00 -  20.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     7.600     1.520   > blockdepth.gmt
echo     8.000     1.520  >> blockdepth.gmt
echo     8.000     1.120  >> blockdepth.gmt
echo     7.600     1.120  >> blockdepth.gmt
echo     7.600     1.520  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G160/000/000 -W1/160/000/000 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo     8.20      1.32   9     0     2  LM  Depth  20.00 -  40.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
del blockdepth.gmt
echo     7.600     1.090   > blockdepth.gmt
echo     8.000     1.090  >> blockdepth.gmt
echo     8.000     0.690  >> blockdepth.gmt
echo     7.600     0.690  >> blockdepth.gmt
echo     7.600     1.090  >> blockdepth.gmt
psxy blockdepth.gmt -R -Jx1 -M -G215/215/215 -W1/215/215/215 -O -K >> temp.ps
del blockdepth.gmt
del text.txt
echo     8.20      0.89   9     0     2  LM  Depth  40.00 - 998.00 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
REM ******************************************************************************************
REM END LEGEND
REM ******************************************************************************************
