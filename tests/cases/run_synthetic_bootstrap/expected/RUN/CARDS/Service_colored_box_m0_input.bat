REM ************************************************
del box_RGB.dat
rem   F_1905_03_12_North_Hills
echo 	  12.7835	  43.0198	  > box_RGB.dat
echo 	  12.7911	  43.1260	 >> box_RGB.dat
echo 	  12.8594	  43.1234	 >> box_RGB.dat
echo 	  12.8518	  43.0171	 >> box_RGB.dat
echo 	  12.7835	  43.0198	 >> box_RGB.dat
psxy box_RGB.dat -M -L -R -J -G000/037/228 -O -K >> temp.ps
del box_RGB.dat
REM ************************************************
del box_RGB.dat
rem   F_1912_03_12_South_Valley
echo 	  14.3425	  41.7296	  > box_RGB.dat
echo 	  14.3447	  41.7920	 >> box_RGB.dat
echo 	  14.3948	  41.7910	 >> box_RGB.dat
echo 	  14.3926	  41.7286	 >> box_RGB.dat
echo 	  14.3425	  41.7296	 >> box_RGB.dat
psxy box_RGB.dat -M -L -R -J -G000/000/000 -O -K >> temp.ps
del box_RGB.dat
