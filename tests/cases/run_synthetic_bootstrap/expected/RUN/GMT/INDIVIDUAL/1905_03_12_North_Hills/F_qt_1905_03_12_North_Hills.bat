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
pscoast -R0011/0015/0042/0045 -Ba1f1g1 -JM017.4 -Di -A4 -W1/0/0/0 -O -K >> temp.ps
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps
del temp.txt
echo    13.628     42.844   5.0  Place020               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.505     43.694   5.0  Place022               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.942     43.294   5.0  Place039               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.656     42.941   5.5  Place007               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.279     42.762   5.5  Place010               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.111     42.636   5.5  Place012               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.022     42.911   5.5  Place014               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.450     42.583   5.5  Place019               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.965     42.673   5.5  Place021               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.222     42.826   6.0  Place001               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.589     43.553   6.0  Place005               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.166     42.748   6.0  Place006               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.534     42.970   6.0  Place016               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.771     43.592   6.0  Place024               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.436     42.951   6.0  Place025               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.958     42.904   6.0  Place031               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.433     42.806   6.0  Place037               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.089     43.252   6.5  Place000               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.397     43.254   6.5  Place004               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.260     42.991   6.5  Place013               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.408     43.387   6.5  Place015               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.352     43.115   6.5  Place017               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.413     43.414   6.5  Place030               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.540     43.313   6.5  Place032               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.825     42.906   6.5  Place034               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.034     43.584   6.5  Place038               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.921     43.197   7.0  Place008               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.964     43.102   7.0  Place028               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.009     43.117   7.0  Place033               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.638     42.832   7.0  Place036               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.051     42.851   7.0  Place040               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.007     43.193   7.0  Place042               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.857     43.165   8.0  Place003               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.695     42.963   8.0  Place009               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.892     43.119   8.0  Place011               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.813     42.964   8.0  Place018               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.708     43.079   8.0  Place023               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.706     43.108   8.0  Place027               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.820     43.074   8.0  Place035               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.796     43.031   8.5  Place002               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.814     43.058   8.5  Place026               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.837     43.019   8.5  Place029               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.840     43.165   8.5  Place041               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.830     43.116   8.5  Place043               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.903     43.035   8.5  Place044               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\plot_F_qt_1905_03_12_North_Hills.ps
copy temp.ps  PS\plot_F_qt_1905_03_12_North_Hills.ps                                                                                                                                                                                                                                                                         

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
