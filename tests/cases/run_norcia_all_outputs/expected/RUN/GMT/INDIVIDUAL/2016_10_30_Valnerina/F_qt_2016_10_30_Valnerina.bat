rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
REM ******************************************************************************************
del temp.ps
gmtset PAGE_ORIENTATION portrait
psbasemap -R0/29.7/0/21 -Jx1 -G255 -K > temp.ps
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
pscoast -R0010/0016/0040/0045 -Ba1f1g1 -JM017 -Di -A4 -W1/0/0/0 -O -K >> temp.ps
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps
del temp.txt
echo    14.660     41.561   4.0  Campobasso             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.331     41.073   4.0  Caserta                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.204     42.646   4.0  Castiglione in Tever   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.740     43.963   4.0  Cattolica              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.168     42.352   4.0  Chieti                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.799     42.090   4.0  Civitavecchia          > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.986     43.275   4.0  Cortona                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.257     43.773   4.0  Firenze                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.353     41.640   4.0  Frosinone              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.725     43.331   4.0  Monte San Savino       > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.057     41.805   4.0  Paliano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.097     43.881   4.0  Prato                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.197     44.418   4.0  Ravenna                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.449     43.936   4.0  San Marino             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.332     43.318   4.0  Siena                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.107     42.416   4.0  Viterbo                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/255  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.911     43.499   4.5  Antria                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.882     43.464   4.5  Arezzo                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.616     43.070   4.5  Assisi                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.426     42.032   4.5  Avezzano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.552     43.065   4.5  Bastia                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.923     43.341   4.5  Castiglion Fiorentin   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.334     41.568   4.5  Ceccano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.517     41.545   4.5  Ceprano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.859     43.026   4.5  Cupra Marittima        > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.224     41.802   4.5  Fiuggi                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.819     43.252   4.5  Foiano della Chiana    > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.040     44.222   4.5  Forli                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.228     41.591   4.5  Isernia                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.904     41.467   4.5  Latina                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.250     40.849   4.5  Napoli                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.033     41.860   4.5  Olevano Romano         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.389     43.112   4.5  Perugia                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.568     44.059   4.5  Rimini                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    11.531     43.564   4.5  San Giovanni Valdarn   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.060     41.498   4.5  Sezze                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.928     42.047   4.5  Sulmona                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.993     42.000   4.5  Termoli                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.647     42.562   4.5  Terni                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/255    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.344     41.726   5.0  Alatri                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.156     41.742   5.0  Anagni                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.517     43.617   5.0  Ancona                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.346     43.364   5.0  Appignano              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.638     42.713   5.0  Battaglia              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.351     42.847   5.0  Bisignano              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.917     42.814   5.0  Borgo Cerreto          > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.551     43.530   5.0  Camerano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.219     42.570   5.0  Castiglione            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.859     42.586   5.0  Cellino Attanasio      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.985     43.320   5.0  Cerreto d'Esi          > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.917     42.819   5.0  Cerreto di Spoleto     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.216     43.375   5.0  Cingoli                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.160     42.617   5.0  Cittareale             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.730     43.307   5.0  Civitanova Marche      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.891     43.027   5.0  Colfiorito             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.414     42.959   5.0  Comunanza              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.551     42.670   5.0  Cona Faiete            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.438     42.793   5.0  Corneto                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.009     42.883   5.0  Corone                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.924     42.993   5.0  Costa                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.948     43.252   5.0  Esanatoglia            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.472     43.107   5.0  Falerone               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.719     43.162   5.0  Fermo                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.704     42.955   5.0  Foligno                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.890     42.997   5.0  Fraia                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.957     42.752   5.0  Giulianova             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.577     43.351   5.0  Gubbio                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.245     43.522   5.0  Jesi                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.399     42.351   5.0  L'Aquila               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.416     43.166   5.0  Loro Piceno            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.118     43.477   5.0  Maiolati Spontini      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.525     42.775   5.0  Massa Martana          > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.097     43.752   5.0  Mondolfo               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.470     43.137   5.0  Montappone             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.953     42.652   5.0  Monteleone di Spolet   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.028     43.114   5.0  Morro                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.513     42.834   5.0  Mozzano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.677     42.720   5.0  Nocella                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.788     43.113   5.0  Nocera Umbra           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.691     42.935   5.0  Offida                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.484     43.486   5.0  Osimo                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.458     42.900   5.0  Palmiano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.330     43.285   5.0  Passo di Treia         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.425     43.056   5.0  Penna San Giovanni     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.837     43.563   5.0  Pergola                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.910     43.910   5.0  Pesaro                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    14.213     42.461   5.0  Pescara                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.339     42.854   5.0  Piano                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.327     42.560   5.0  Poggio Cancelli        > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.934     42.711   5.0  Poggiodomo             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.348     43.268   5.0  Pollenza               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.911     42.805   5.0  Ponte                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.665     43.432   5.0  Porto Recanati         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.794     43.180   5.0  Porto San Giorgio      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.097     42.524   5.0  Posta                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.860     42.402   5.0  Rieti                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.475     42.861   5.0  Roccafluvione (Marsi   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.018     42.859   5.0  Roccanolfi             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.636     42.703   5.0  Roiano                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.477     41.899   5.0  Roma                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.956     42.643   5.0  Ruscio                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.499     43.520   5.0  San Biagio             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.947     43.604   5.0  San Lorenzo in Campo   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.141     43.570   5.0  Sansepolcro            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.415     42.778   5.0  Santa Maria            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.234     42.550   5.0  Santa Vittoria         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.495     43.020   5.0  Santa Vittoria in Ma   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.223     43.714   5.0  Senigallia             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.189     43.176   5.0  Serrapetrona           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.445     43.005   5.0  Smerillo               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.613     41.718   5.0  Sora                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.737     42.736   5.0  Spoleto                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.703     42.659   5.0  Teramo                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.312     43.311   5.0  Treia                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.937     42.827   5.0  Triponzo               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.636     43.726   5.0  Urbino                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.377     43.197   5.0  Urbisaglia             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.383     42.861   5.0  Uscerno                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.954     42.598   5.0  Villa Gizzi            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/000/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.132     43.392   5.5  Apiro                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.972     43.076   5.5  Bavareto               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.208     43.146   5.5  Caccamo sul Lago       > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.842     42.976   5.5  Casenove               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.900     43.004   5.5  Cesi                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.118     42.672   5.5  Civita                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.934     42.964   5.5  Collecurti             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.905     43.335   5.5  Fabriano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.943     42.956   5.5  Forcella               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.639     42.684   5.5  Magnanella Inferiore   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.009     43.256   5.5  Matelica               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.480     43.186   5.5  Mogliano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.521     42.517   5.5  Narni                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.965     42.913   5.5  Piaggia                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.079     43.375   5.5  Poggio San Vicino      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.301     43.035   5.5  Sarnano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.934     42.696   5.5  Usigni                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.031     42.587   5.5  Vindoli                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.974     43.145   6.0  Agolla                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.033     42.763   6.0  Agriano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.238     43.164   6.0  Belforte del Chienti   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.062     42.684   6.0  Castel San Giovanni    > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.057     43.209   6.0  Castelraimondo         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.063     42.656   6.0  Chiavano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.646     42.704   6.0  Collicelli             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.932     43.188   6.0  Fiuminata (Massa)      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.067     43.238   6.0  Gagliole               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.962     42.566   6.0  Leonessa               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.342     42.942   6.0  Montefortino           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.327     42.899   6.0  Montemonaco            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.986     43.179   6.0  Pioraco                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.119     43.091   6.0  Polverina              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.367     43.143   6.0  Ripe San Ginesio       > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.936     42.736   6.0  Roccatamburo           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.937     42.771   6.0  Rocchetta              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.136     42.717   6.0  San Marco              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.398     43.098   6.0  Sant'Angelo in Ponta   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.605     42.654   6.0  Santo Stefano          > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.949     43.147   6.0  Sefro                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.955     43.073   6.0  Serravalle di Chient   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.092     43.016   6.0  Taro                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.918     43.029   6.0  Taverne                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.071     42.616   6.0  Terzone San Pietro     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.656     42.658   6.0  Torricella Sicura      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.121     42.645   6.0  Trimezzo               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.497     42.736   6.0  Valle Castellana       > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.618     42.621   6.0  Valle San Giovanni     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/255/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.050     42.752   6.5  Avendita               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.040     42.881   6.5  Borgo Preci            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.301     42.520   6.5  Capitignano            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.013     42.718   6.5  Cascia                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.509     42.622   6.5  Cortino                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.113     42.998   6.5  Cupi                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.278     42.601   6.5  Nommisci               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.422     42.780   6.5  Paggese                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.496     42.701   6.5  Pascellata             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.448     42.712   6.5  Pietralta              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.384     42.763   6.5  Quintodecimo           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.246     42.635   6.5  San Giorgio            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.140     43.258   6.5  Stigliano Piede        > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.066     42.845   6.5  Todiano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.283     43.210   6.5  Tolentino              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.225     42.601   6.5  Varoni                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/255/000    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.063     42.836   7.0  Abeto                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.410     42.769   7.0  Acquasanta Terme       > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.096     43.033   7.0  Alfi                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.357     42.980   7.0  Amandola               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.117     42.708   7.0  Castel Santa Maria     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.258     43.109   7.0  Cessapalombo           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.310     42.728   7.0  Colle                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.049     42.758   7.0  Colle di Avendita      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.325     42.629   7.0  Collecreta             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.225     42.624   7.0  Collegentilesco        > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.234     42.644   7.0  Collemoresco           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.258     42.616   7.0  Configno               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.332     42.614   7.0  Cornillo Nuovo         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.087     43.036   7.0  Fiordimonte (Valle e   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.198     42.644   7.0  Forcelle               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.001     43.085   7.0  Gelagna Alta           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.056     42.708   7.0  Maltignano             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.001     42.994   7.0  Monte Cavallo (Pie d   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.333     42.841   7.0  Montegallo (Balzo)     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.451     42.728   7.0  Morrice                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.061     42.866   7.0  Piedivalle             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.295     42.720   7.0  Poggio d'Api           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.039     42.878   7.0  Preci                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.034     42.898   7.0  Saccovescio            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.177     43.229   7.0  San Severino Marche    > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.127     42.726   7.0  Savelli                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.214     42.679   7.0  Terracino              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.884     42.950   7.0  Verchiano              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/160/065  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.064     42.973   7.5  Aschio                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.226     43.138   7.5  Caldarola              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.067     43.134   7.5  Camerino               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.265     43.131   7.5  Camporotondo di Fias   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.339     42.620   7.5  Castel Trione          > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.287     42.675   7.5  Collalto               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.156     43.036   7.5  Fiastra (Trebbio)      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.498     42.723   7.5  Fornisco               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.273     43.005   7.5  Giampereto             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.339     43.067   7.5  Gualdo                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.280     42.623   7.5  Musicchio              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.209     42.639   7.5  Pasciano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.085     43.062   7.5  Pievebovigliana        > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.263     43.008   7.5  Piobbico               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.319     43.108   7.5  San Ginesio            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    12.927     42.888   7.5  Sellano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/160/065    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.298     42.606   8.0  Arafranco Pinaco       > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.086     42.925   8.0  Borgo San Giovanni     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.101     42.854   8.0  Campi Alto             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.093     42.850   8.0  Campi Basso            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.108     42.844   8.0  Capo del Colle         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.340     42.622   8.0  Capricchia             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.327     42.846   8.0  Castro                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.069     42.998   8.0  Colli di Casavecchia   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.259     42.596   8.0  Cornelle di Sotto      > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.324     42.626   8.0  Cossara                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.306     42.770   8.0  Faete                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.003     43.058   8.0  Massaprofoglio         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.325     42.628   8.0  Moletano               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.043     43.082   8.0  Muccia                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.094     43.024   8.0  Nemi                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.102     42.844   8.0  Pie' del Colle         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.048     43.043   8.0  Pieve Torina           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.303     42.623   8.0  San Cipriano           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.103     42.839   8.0  Sant'Angelo            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.253     42.643   8.0  Santa Giusta           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.140     42.959   8.0  Santa Libera - Valle   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.130     42.944   8.0  Sasso                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.231     42.598   8.0  Scai                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.313     42.774   8.0  Trisungo               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.136     42.944   8.0  Ussita (Pieve)         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.283     42.760   8.0  Vezzano                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.228     42.691   8.0  Villanova              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.325     42.634   8.0  Voceto                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/255/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.296     42.775   8.5  Borgo                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.314     42.634   8.5  Collepagliuca          > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.094     42.793   8.5  Norcia                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.208     42.693   8.5  San Giovanni           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.136     42.947   8.5  Tempori                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.084     42.943   8.5  Villa Sant'Antonio     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.088     42.931   8.5  Visso                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G255/000/000    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.208     42.828   9.0  Castelluccio           > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.153     42.895   9.0  Castelsantangelo sul   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.205     42.661   9.0  Colleposta             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.256     42.694   9.0  Fonte del Campo        > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.269     42.732   9.0  Grisciano              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.183     42.897   9.0  Macchie                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.153     42.886   9.0  Nocelleto              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.149     42.902   9.0  Nocria                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.301     42.789   9.0  Piedilama              > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.346     42.616   9.0  Preta                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.301     42.798   9.0  Pretare                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.318     42.623   9.0  Retrosi                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.147     42.939   9.0  Sorbo                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.252     42.712   9.0  Tino                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.221     42.619   9.0  Torrita                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.175     42.892   9.0  Vallinfante            > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/175/075/235  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.296     42.772   9.5  Arquata del Tronto     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.293     42.674   9.5  Cossito                > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.166     42.882   9.5  Gualdo                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.303     42.634   9.5  Prato                  > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.150     42.757   9.5  San Pellegrino         > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G175/075/235    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.248     42.695  10.0  Accumoli               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G005/005/205    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.239     42.738  10.0  Capodacqua             > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G005/005/205    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.265     42.703  10.0  Illica                 > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G005/005/205    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.253     42.736  10.0  Tufo                   > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G005/005/205    -W004/005/005/205  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.290     42.628  11.0  Amatrice               > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/000/000    -W004/000/000/000  -O -K >> temp.ps
del temp.txt
del temp.txt
echo    13.271     42.751  11.0  Pescara del Tronto     > temp.txt
psxy temp.txt -R -J  -Sc0.2  -G000/000/000    -W004/000/000/000  -O -K >> temp.ps
del temp.txt
pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\plot_F_qt_2016_10_30_Valnerina.ps
copy temp.ps  PS\plot_F_qt_2016_10_30_Valnerina.ps                                                                                                                                                                                                                                                                           

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
