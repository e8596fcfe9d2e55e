rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
REM ******************************************************************************************
del temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00001.00 -Y00001.00 -O -K >> temp.ps
del cardposition.txt
pscoast -R0012/0014/0042/0044 -Ba1f1g1 -JM17 -Di -A4 -W1/0/0/0 -K > temp.ps
REM PALETTE depth
del depthpalette.cpt
echo #depth palette.cpt  > depthpalette.cpt
echo #COLOR_MODEL = RGB >> depthpalette.cpt
echo # >> depthpalette.cpt
echo    0.000000  000 000 000      4.269  000 000 000 >> depthpalette.cpt
echo    4.269000  255 255 150      4.270  255 255 150 >> depthpalette.cpt
echo    4.270000  125 125 125      4.271  125 125 125 >> depthpalette.cpt
echo   10.000000  255 170 000     20.000  255 170 000 >> depthpalette.cpt
echo   20.000000  190 110 000     40.000  190 110 000 >> depthpalette.cpt
echo   40.000000  160 000 000    998.000  160 000 000 >> depthpalette.cpt
echo  998.000000  215 215 215   1000.000  215 215 215 >> depthpalette.cpt
echo B	0	0	0   >> depthpalette.cpt
echo F	255	255	255 >> depthpalette.cpt
echo N	255	255	255 >> depthpalette.cpt
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps
psxyz F_epi_m6_input.gmt -R0012/0014/0042/0044/0000/1000 -J  -Sh0.2  -W001/255/000/255 -Cdepthpalette.cpt -O -K >> temp.ps
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps
del depthpalette.cpt

REM *******************************************************************************************************
mkdir  PS
del  PS\plot_F_epi_m6_input.ps
copy temp.ps  PS\plot_F_epi_m6_input.ps                                                                                                                                                                                                                                                                                      

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
