REM ************************************************
del box_RGB.dat
rem   F_1908_12_28_Messina
echo 	  15.4000	  38.0000	  > box_RGB.dat
echo 	  15.7000	  38.3000	 >> box_RGB.dat
echo 	  15.6000	  38.4000	 >> box_RGB.dat
echo 	  15.3000	  38.1000	 >> box_RGB.dat
echo 	  15.4000	  38.0000	 >> box_RGB.dat
psxy box_RGB.dat -M -L -R -J -G000/033/226 -O -K >> temp.ps
del box_RGB.dat
