rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
REM ******************************************************************************************
del temp.ps
gmtset PAGE_ORIENTATION landscape
psbasemap -R0/21/0/29.7 -Jx1 -G255 -K > temp.ps
del frame.txt
echo  1.0   0.7   > frame.txt
echo  1.0   2.2  >> frame.txt
echo  18.0  2.2  >> frame.txt
echo  18.0  0.7  >> frame.txt
echo  1.0   0.7  >> frame.txt
psxy frame.txt -R -Jx1 -M -G180 -W1/0/0/0 -O -K >> temp.ps
del frame.txt

REM IMCS
del text.txt
echo     2.10    1.70   12    0    2  CM   I(MCS) > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       3.00    1.10 NF  > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G125/125/125    -W004/125/125/125  -O -K >> temp.ps
del point.dat
del text.txt
echo       3.30    1.00   8     0      2  LM  NF > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       3.70    1.80 F  > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G215/215/215    -W004/000/255/255  -O -K >> temp.ps
del point.dat
del text.txt
echo       4.00    1.70   8     0     2  LM  F > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       4.40    1.10    2.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/255/255    -W004/255/255/255  -O -K >> temp.ps
del point.dat
del text.txt
echo       4.70    1.00   8     0     2  LM     2.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       5.10    1.80    2.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/255/255    -W004/255/255/255  -O -K >> temp.ps
del point.dat
del text.txt
echo       5.40    1.70   8     0     2  LM     2.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       5.80    1.10    3.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/255/255    -W004/255/255/255  -O -K >> temp.ps
del point.dat
del text.txt
echo       6.10    1.00   8     0     2  LM     3.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       6.50    1.80    3.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/255/255    -W004/000/255/255  -O -K >> temp.ps
del point.dat
del text.txt
echo       6.80    1.70   8     0     2  LM     3.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       7.20    1.10    4.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del point.dat
del text.txt
echo       7.50    1.00   8     0     2  LM     4.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       7.90    1.80    4.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del point.dat
del text.txt
echo       8.20    1.70   8     0     2  LM     4.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       8.60    1.10    5.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del point.dat
del text.txt
echo       8.90    1.00   8     0     2  LM     5.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo       9.30    1.80    5.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del point.dat
del text.txt
echo       9.60    1.70   8     0     2  LM     5.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      10.00    1.10    6.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del point.dat
del text.txt
echo      10.30    1.00   8     0     2  LM     6.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      10.70    1.80    6.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del point.dat
del text.txt
echo      11.00    1.70   8     0     2  LM     6.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      11.40    1.10    7.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del point.dat
del text.txt
echo      11.70    1.00   8     0     2  LM     7.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      12.10    1.80    7.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del point.dat
del text.txt
echo      12.40    1.70   8     0     2  LM     7.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      12.80    1.10    8.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del point.dat
del text.txt
echo      13.10    1.00   8     0     2  LM     8.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      13.50    1.80    8.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del point.dat
del text.txt
echo      13.80    1.70   8     0     2  LM     8.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      14.20    1.10    9.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del point.dat
del text.txt
echo      14.50    1.00   8     0     2  LM     9.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      14.90    1.80    9.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G175/075/235    -W004/005/005/205  -O -K >> temp.ps
del point.dat
del text.txt
echo      15.20    1.70   8     0     2  LM     9.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      15.60    1.10   10.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G005/005/205    -W004/005/005/205  -O -K >> temp.ps
del point.dat
del text.txt
echo      15.90    1.00   8     0     2  LM    10.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      16.30    1.80   10.50 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G005/005/205    -W004/000/000/000  -O -K >> temp.ps
del point.dat
del text.txt
echo      16.60    1.70   8     0     2  LM    10.5 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt

REM point and text
del point.dat
echo      17.00    1.10   11.00 > point.dat
psxy point.dat -R -Jx1 -Sc0.3  -G000/000/000    -W004/000/000/000  -O -K >> temp.ps
del point.dat
del text.txt
echo      17.30    1.00   8     0     2  LM    11.0 > text.txt
pstext text.txt -R -Jx1 -O -K >> temp.ps
del text.txt
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00001.00 -Y00003.00 -O -K >> temp.ps
del cardposition.txt
pscoast -R0013/0016/0040/0043 -Ba1f1g1 -JM013.4 -Di -A4 -W1/0/0/0 -O -K >> temp.ps
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps
del temp.txt
echo    14.395     42.112   4.0  Place007               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    15.107     41.851   4.5  Place033               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.263     42.337   5.0  Place002               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.805     41.979   5.5  Place000               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.349     41.340   5.5  Place003               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    15.009     42.029   5.5  Place005               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.734     41.946   5.5  Place006               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.667     41.852   5.5  Place021               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.944     41.964   5.5  Place026               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.972     41.935   5.5  Place032               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.529     41.580   6.0  Place001               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.665     41.675   6.0  Place004               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.760     41.774   6.0  Place010               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.546     41.727   6.0  Place018               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.516     41.748   6.0  Place019               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.143     41.761   6.0  Place028               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.514     41.556   6.5  Place009               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.649     41.745   6.5  Place011               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.369     41.978   6.5  Place014               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.961     41.784   6.5  Place024               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.162     41.529   6.5  Place034               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.315     41.821   7.0  Place030               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.362     41.691   7.5  Place015               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.429     41.769   7.5  Place027               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\plot_F_qt_1912_03_12_South_Valley.ps
copy temp.ps  PS\plot_F_qt_1912_03_12_South_Valley.ps                                                                                                                                                                                                                                                                        

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
