IF EXIST multiple GOTO yesmultiple
call .\RUN\CARDS\SETTING.BAT
call .\RUN\CARDS\SETTING.BAT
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
echo   10.5   28.9    10     0       2  CM Bootstrap Histograms for the Depth Variation > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00002.00 -Y00002.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba1f2:"Depth bin    0.50000":/a00005f00003:"Number":WSne -R001.00000/049.00000/00000/00010 -JX8/5 -G255/255/0 -L0.5p -Z0 -W000.50000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba2f5:"Depth bin    1.00000":/a00005f00003:"Number":WSne -R001.00000/049.00000/00000/00010 -JX8/5 -G255/255/0 -L0.5p -Z0 -W001.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0010.00 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba2f5:"Depth bin    2.00000":/a00005f00003:"Number":WSne -R001.00000/049.00000/00000/00010 -JX8/5 -G255/255/0 -L0.5p -Z0 -W002.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba2f5:"Depth bin    5.00000":/a00005f00003:"Number":WSne -R001.00000/049.00000/00000/00010 -JX8/5 -G255/255/0 -L0.5p -Z0 -W005.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0010.00 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba2f5:"Depth bin   10.00000":/a00010f00005:"Number":WSne -R001.00000/049.00000/00000/00020 -JX8/5 -G255/255/0 -L0.5p -Z0 -W010.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba2f5:"Depth bin   15.00000":/a00010f00005:"Number":WSne -R001.00000/049.00000/00000/00020 -JX8/5 -G255/255/0 -L0.5p -Z0 -W015.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0010.00 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba5f10:"Depth bin   20.00000":/a00010f00005:"Number":WSne -R001.00000/049.00000/00000/00020 -JX8/5 -G255/255/0 -L0.5p -Z0 -W020.00000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_dep_bst_m4_1912_03_12_South_Valley.xls -Ba5f10:"Depth bin   25.00000":/a00010f00005:"Number":WSne -R001.00000/049.00000/00000/00020 -JX8/5 -G255/255/0 -L0.5p -Z0 -W025.00000 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\H_dep_m4_1912_03_12_South_Valley_depth_histogram.ps
copy temp.ps  PS\H_dep_m4_1912_03_12_South_Valley_depth_histogram.ps                                                                                                                                                                                                                                                         

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
