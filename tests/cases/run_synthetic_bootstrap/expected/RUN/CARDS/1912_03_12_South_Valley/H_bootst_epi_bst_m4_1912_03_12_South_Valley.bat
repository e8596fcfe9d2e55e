IF EXIST multiple GOTO yesmultiple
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
echo   10.5   28.9    10     0       2  CM Bootstrap Histograms for the Longitude and Latitude Epicenter Location > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00002.00 -Y00002.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lon_bst_m4_1912_03_12_South_Valley.xls -Ba000.035f0.1:"Longitude W-E (degrees) bin    0.00250":/a00005f00003:"Number":WSne -R014.23880/014.37740/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.00250 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00008.70 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lat_bst_m4_1912_03_12_South_Valley.xls -Ba000.032f0.1:"Latitude S-N (degrees) bin    0.00250":/a00005f00003:"Number":wSnE -R041.60068/041.73053/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.00250 -A -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0008.70 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lon_bst_m4_1912_03_12_South_Valley.xls -Ba000.035f0.1:"Longitude W-E (degrees) bin    0.00500":/a00005f00003:"Number":WSne -R014.23880/014.37740/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.00500 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00008.70 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lat_bst_m4_1912_03_12_South_Valley.xls -Ba000.032f0.1:"Latitude S-N (degrees) bin    0.00500":/a00005f00003:"Number":wSnE -R041.60068/041.73053/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.00500 -A -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0008.70 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lon_bst_m4_1912_03_12_South_Valley.xls -Ba000.035f0.1:"Longitude W-E (degrees) bin    0.01000":/a00005f00003:"Number":WSne -R014.23880/014.37740/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.01000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00008.70 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lat_bst_m4_1912_03_12_South_Valley.xls -Ba000.032f0.1:"Latitude S-N (degrees) bin    0.01000":/a00005f00003:"Number":wSnE -R041.60068/041.73053/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.01000 -A -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0008.70 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lon_bst_m4_1912_03_12_South_Valley.xls -Ba000.035f0.1:"Longitude W-E (degrees) bin    0.02000":/a00005f00003:"Number":WSne -R014.23880/014.37740/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.02000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00008.70 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1912_03_12_South_Valley\H_epi_lat_bst_m4_1912_03_12_South_Valley.xls -Ba000.032f0.1:"Latitude S-N (degrees) bin    0.02000":/a00005f00003:"Number":wSnE -R041.60068/041.73053/00000/00015 -JX8/5 -G0/255/0 -L0.5p -Z0 -W000.02000 -A -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\H_epi_m4_1912_03_12_South_Valley_epicenter_histogram.ps
copy temp.ps  PS\H_epi_m4_1912_03_12_South_Valley_epicenter_histogram.ps                                                                                                                                                                                                                                                     

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
