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
echo   10.5   28.9    10     0       2  CM Bootstrap Histograms for the Magnitude Variation > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00002.00 -Y00002.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    0.02500":/a00005f00003:"Number":WSne -R005.00000/007.00000/00000/00010 -JX8/5 -G255/0/255 -L0.5p -Z0 -W000.02500 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    0.05000":/a00005f00003:"Number":WSne -R005.00000/007.00000/00000/00010 -JX8/5 -G255/0/255 -L0.5p -Z0 -W000.05000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0010.00 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    0.10000":/a00005f00003:"Number":WSne -R005.00000/007.00000/00000/00010 -JX8/5 -G255/0/255 -L0.5p -Z0 -W000.10000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    0.20000":/a00005f00003:"Number":WSne -R005.00000/007.00000/00000/00010 -JX8/5 -G255/0/255 -L0.5p -Z0 -W000.20000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0010.00 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    0.30000":/a00010f00005:"Number":WSne -R005.00000/007.00000/00000/00020 -JX8/5 -G255/0/255 -L0.5p -Z0 -W000.30000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    0.40000":/a00010f00005:"Number":WSne -R005.00000/007.00000/00000/00020 -JX8/5 -G255/0/255 -L0.5p -Z0 -W000.40000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0010.00 -Y00007.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    0.50000":/a00005f00003:"Number":WSne -R005.00000/007.00000/00000/00010 -JX8/5 -G255/0/255 -L0.5p -Z0 -W000.50000 -O -K >> temp.ps
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00010.00 -Y00000.00 -O -K >> temp.ps
del cardposition.txt
pshistogram .\RUN\.\1905_03_12_North_Hills\H_mag_bst_m0_1905_03_12_North_Hills.xls -Ba0.25f0.1:"Magnitude bin    1.00000":/a00005f00003:"Number":WSne -R005.00000/007.00000/00000/00010 -JX8/5 -G255/0/255 -L0.5p -Z0 -W001.00000 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\H_mag_m0_1905_03_12_North_Hills_magnitude_histogram.ps
copy temp.ps  PS\H_mag_m0_1905_03_12_North_Hills_magnitude_histogram.ps                                                                                                                                                                                                                                                      

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
