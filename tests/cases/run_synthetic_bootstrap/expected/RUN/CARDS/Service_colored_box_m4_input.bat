REM ************************************************
del box_RGB.dat
rem   F_1905_03_12_North_Hills
echo 	  12.8077	  43.1475	  > box_RGB.dat
echo 	  12.8397	  43.0428	 >> box_RGB.dat
echo 	  12.7727	  43.0318	 >> box_RGB.dat
echo 	  12.7406	  43.1366	 >> box_RGB.dat
echo 	  12.8077	  43.1475	 >> box_RGB.dat
psxy box_RGB.dat -M -L -R -J -G000/204/141 -O -K >> temp.ps
del box_RGB.dat
REM ************************************************
del box_RGB.dat
rem   F_1912_03_12_South_Valley
echo 	  14.2663	  41.7028	  > box_RGB.dat
echo 	  14.3246	  41.7268	 >> box_RGB.dat
echo 	  14.3460	  41.6978	 >> box_RGB.dat
echo 	  14.2877	  41.6738	 >> box_RGB.dat
echo 	  14.2663	  41.7028	 >> box_RGB.dat
psxy box_RGB.dat -M -L -R -J -G255/255/000 -O -K >> temp.ps
del box_RGB.dat
