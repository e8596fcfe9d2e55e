IF EXIST multiple GOTO yesmultiple
call .\OUT\CARDS\SETTING.BAT
call .\OUT\CARDS\SETTING.BAT
rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
REM ******************************************************************************************
:yesmultiple
IF NOT EXIST multiple GOTO continue
REM ######################################################
REM  ## ATTENTION: file MULTIPLE EXIST: GMTSET DISABLED ##
REM ######################################################
:continue
REM ******************************************************************************************
del temp.ps
REM ******************************************************************************************
REM temp
REM ******************************************************************************************
psbasemap -R%orientdim% -Jx1 -G255 -K > temp.ps
del text.txt
echo   10.5   28.9    10     0       2  CM Bootstrap Histograms and Rose Diagrams for the Azimuth Box Distribution > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00002.00 -Y00002.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\OUT\HISTOGRAM\1908_12_28_Messina\H_azi_bst_m0_1908_12_28_Messina.xls -Ba10f2:"Azimuth (degrees) bin    1.00000":/a00005f00003:"Number":WSne -R000.00000/180.00000/00000/00010 -JX9/5 -G255/0/0 -L0.5p -Z0 -W001.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00011.00 -Y-0000.50 -O -K >> temp.ps
del cardposition.txt
psrose .\OUT\HISTOGRAM\1908_12_28_Messina\H_azim_bst_m0_1908_12_28_Messina.xls -Ba10f10g00001/10g10 -R00000/00020/000.00000/360.00000 -A00001r -S2.7  -G255/0/0 -W1/0/0/0 -T -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0011.00 -Y00007.50 -O -K >> temp.ps
del cardposition.txt
pshistogram .\OUT\HISTOGRAM\1908_12_28_Messina\H_azi_bst_m0_1908_12_28_Messina.xls -Ba10f2:"Azimuth (degrees) bin    2.00000":/a00005f00003:"Number":WSne -R000.00000/180.00000/00000/00010 -JX9/5 -G255/0/0 -L0.5p -Z0 -W002.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00011.00 -Y-0000.50 -O -K >> temp.ps
del cardposition.txt
psrose .\OUT\HISTOGRAM\1908_12_28_Messina\H_azim_bst_m0_1908_12_28_Messina.xls -Ba10f10g00002/10g10 -R00000/00020/000.00000/360.00000 -A00002r -S2.7  -G255/0/0 -W1/0/0/0 -T -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0011.00 -Y00007.50 -O -K >> temp.ps
del cardposition.txt
pshistogram .\OUT\HISTOGRAM\1908_12_28_Messina\H_azi_bst_m0_1908_12_28_Messina.xls -Ba10f2:"Azimuth (degrees) bin    5.00000":/a00010f00005:"Number":WSne -R000.00000/180.00000/00000/00020 -JX9/5 -G255/0/0 -L0.5p -Z0 -W005.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00011.00 -Y-0000.50 -O -K >> temp.ps
del cardposition.txt
psrose .\OUT\HISTOGRAM\1908_12_28_Messina\H_azim_bst_m0_1908_12_28_Messina.xls -Ba10f10g00005/10g10 -R00000/00040/000.00000/360.00000 -A00005r -S2.7  -G255/0/0 -W1/0/0/0 -T -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0011.00 -Y00007.50 -O -K >> temp.ps
del cardposition.txt
pshistogram .\OUT\HISTOGRAM\1908_12_28_Messina\H_azi_bst_m0_1908_12_28_Messina.xls -Ba10f2:"Azimuth (degrees) bin   10.00000":/a00020f00010:"Number":WSne -R000.00000/180.00000/00000/00040 -JX9/5 -G255/0/0 -L0.5p -Z0 -W010.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00011.00 -Y-0000.50 -O -K >> temp.ps
del cardposition.txt
psrose .\OUT\HISTOGRAM\1908_12_28_Messina\H_azim_bst_m0_1908_12_28_Messina.xls -Ba10f10g00010/10g10 -R00000/00070/000.00000/360.00000 -A00010r -S2.7  -G255/0/0 -W1/0/0/0 -T -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\H_azi_m0_1908_12_28_Messina_azimuth_histogram.ps
copy temp.ps  PS\H_azi_m0_1908_12_28_Messina_azimuth_histogram.ps                                                                                                                                                                                                                                                            

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
