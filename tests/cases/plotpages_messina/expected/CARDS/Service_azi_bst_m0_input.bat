rem     51.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5470	  38.1000	  > box_bd_RGB.dat
echo 	  15.5470	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7870	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7870	  38.1000	 >> box_bd_RGB.dat
echo 	  15.5470	  38.1000	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     51.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5340	  38.1000	  > box_bd_RGB.dat
echo 	  15.5340	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7740	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7740	  38.1000	 >> box_bd_RGB.dat
echo 	  15.5340	  38.1000	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     51.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5730	  38.0500	  > box_bd_RGB.dat
echo 	  15.5730	  38.2500	 >> box_bd_RGB.dat
echo 	  15.8130	  38.2500	 >> box_bd_RGB.dat
echo 	  15.8130	  38.0500	 >> box_bd_RGB.dat
echo 	  15.5730	  38.0500	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     51.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5600	  38.0500	  > box_bd_RGB.dat
echo 	  15.5600	  38.2500	 >> box_bd_RGB.dat
echo 	  15.8000	  38.2500	 >> box_bd_RGB.dat
echo 	  15.8000	  38.0500	 >> box_bd_RGB.dat
echo 	  15.5600	  38.0500	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     51.000         5   100.000  F_1908_12_28_Messina
echo 	  15.4300	  38.1100	  > box_bd_RGB.dat
echo 	  15.4300	  38.3100	 >> box_bd_RGB.dat
echo 	  15.6700	  38.3100	 >> box_bd_RGB.dat
echo 	  15.6700	  38.1100	 >> box_bd_RGB.dat
echo 	  15.4300	  38.1100	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     45.000         5   100.000  F_1908_12_28_Messina
echo 	  15.4430	  38.0700	  > box_bd_RGB.dat
echo 	  15.4430	  38.2700	 >> box_bd_RGB.dat
echo 	  15.6830	  38.2700	 >> box_bd_RGB.dat
echo 	  15.6830	  38.0700	 >> box_bd_RGB.dat
echo 	  15.4430	  38.0700	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     45.000         5   100.000  F_1908_12_28_Messina
echo 	  15.4820	  38.1300	  > box_bd_RGB.dat
echo 	  15.4820	  38.3300	 >> box_bd_RGB.dat
echo 	  15.7220	  38.3300	 >> box_bd_RGB.dat
echo 	  15.7220	  38.1300	 >> box_bd_RGB.dat
echo 	  15.4820	  38.1300	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     45.000         5   100.000  F_1908_12_28_Messina
echo 	  15.4690	  38.1300	  > box_bd_RGB.dat
echo 	  15.4690	  38.3300	 >> box_bd_RGB.dat
echo 	  15.7090	  38.3300	 >> box_bd_RGB.dat
echo 	  15.7090	  38.1300	 >> box_bd_RGB.dat
echo 	  15.4690	  38.1300	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     45.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5080	  38.0800	  > box_bd_RGB.dat
echo 	  15.5080	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7480	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7480	  38.0800	 >> box_bd_RGB.dat
echo 	  15.5080	  38.0800	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     45.000         5   100.000  F_1908_12_28_Messina
echo 	  15.4950	  38.0800	  > box_bd_RGB.dat
echo 	  15.4950	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7350	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7350	  38.0800	 >> box_bd_RGB.dat
echo 	  15.4950	  38.0800	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     42.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5210	  38.0600	  > box_bd_RGB.dat
echo 	  15.5210	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7610	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7610	  38.0600	 >> box_bd_RGB.dat
echo 	  15.5210	  38.0600	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     42.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5080	  38.0600	  > box_bd_RGB.dat
echo 	  15.5080	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7480	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7480	  38.0600	 >> box_bd_RGB.dat
echo 	  15.5080	  38.0600	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     42.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5470	  38.1200	  > box_bd_RGB.dat
echo 	  15.5470	  38.3200	 >> box_bd_RGB.dat
echo 	  15.7870	  38.3200	 >> box_bd_RGB.dat
echo 	  15.7870	  38.1200	 >> box_bd_RGB.dat
echo 	  15.5470	  38.1200	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     42.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5340	  38.1200	  > box_bd_RGB.dat
echo 	  15.5340	  38.3200	 >> box_bd_RGB.dat
echo 	  15.7740	  38.3200	 >> box_bd_RGB.dat
echo 	  15.7740	  38.1200	 >> box_bd_RGB.dat
echo 	  15.5340	  38.1200	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     42.000         5   100.000  F_1908_12_28_Messina
echo 	  15.5730	  38.0700	  > box_bd_RGB.dat
echo 	  15.5730	  38.2700	 >> box_bd_RGB.dat
echo 	  15.8130	  38.2700	 >> box_bd_RGB.dat
echo 	  15.8130	  38.0700	 >> box_bd_RGB.dat
echo 	  15.5730	  38.0700	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     48.000         4    80.000  F_1908_12_28_Messina
echo 	  15.5730	  38.1400	  > box_bd_RGB.dat
echo 	  15.5730	  38.3400	 >> box_bd_RGB.dat
echo 	  15.8130	  38.3400	 >> box_bd_RGB.dat
echo 	  15.8130	  38.1400	 >> box_bd_RGB.dat
echo 	  15.5730	  38.1400	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/075/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     48.000         4    80.000  F_1908_12_28_Messina
echo 	  15.4430	  38.0900	  > box_bd_RGB.dat
echo 	  15.4430	  38.2900	 >> box_bd_RGB.dat
echo 	  15.6830	  38.2900	 >> box_bd_RGB.dat
echo 	  15.6830	  38.0900	 >> box_bd_RGB.dat
echo 	  15.4430	  38.0900	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/075/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     48.000         4    80.000  F_1908_12_28_Messina
echo 	  15.4300	  38.0900	  > box_bd_RGB.dat
echo 	  15.4300	  38.2900	 >> box_bd_RGB.dat
echo 	  15.6700	  38.2900	 >> box_bd_RGB.dat
echo 	  15.6700	  38.0900	 >> box_bd_RGB.dat
echo 	  15.4300	  38.0900	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/075/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     48.000         4    80.000  F_1908_12_28_Messina
echo 	  15.4690	  38.1500	  > box_bd_RGB.dat
echo 	  15.4690	  38.3500	 >> box_bd_RGB.dat
echo 	  15.7090	  38.3500	 >> box_bd_RGB.dat
echo 	  15.7090	  38.1500	 >> box_bd_RGB.dat
echo 	  15.4690	  38.1500	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/075/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     49.000         3    60.000  F_1908_12_28_Messina
echo 	  15.4560	  38.0900	  > box_bd_RGB.dat
echo 	  15.4560	  38.2900	 >> box_bd_RGB.dat
echo 	  15.6960	  38.2900	 >> box_bd_RGB.dat
echo 	  15.6960	  38.0900	 >> box_bd_RGB.dat
echo 	  15.4560	  38.0900	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     49.000         3    60.000  F_1908_12_28_Messina
echo 	  15.4820	  38.1500	  > box_bd_RGB.dat
echo 	  15.4820	  38.3500	 >> box_bd_RGB.dat
echo 	  15.7220	  38.3500	 >> box_bd_RGB.dat
echo 	  15.7220	  38.1500	 >> box_bd_RGB.dat
echo 	  15.4820	  38.1500	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     49.000         3    60.000  F_1908_12_28_Messina
echo 	  15.5080	  38.1000	  > box_bd_RGB.dat
echo 	  15.5080	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7480	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7480	  38.1000	 >> box_bd_RGB.dat
echo 	  15.5080	  38.1000	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     47.000         3    60.000  F_1908_12_28_Messina
echo 	  15.5340	  38.0800	  > box_bd_RGB.dat
echo 	  15.5340	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7740	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7740	  38.0800	 >> box_bd_RGB.dat
echo 	  15.5340	  38.0800	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     47.000         3    60.000  F_1908_12_28_Messina
echo 	  15.5600	  38.1400	  > box_bd_RGB.dat
echo 	  15.5600	  38.3400	 >> box_bd_RGB.dat
echo 	  15.8000	  38.3400	 >> box_bd_RGB.dat
echo 	  15.8000	  38.1400	 >> box_bd_RGB.dat
echo 	  15.5600	  38.1400	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     47.000         3    60.000  F_1908_12_28_Messina
echo 	  15.5860	  38.0900	  > box_bd_RGB.dat
echo 	  15.5860	  38.2900	 >> box_bd_RGB.dat
echo 	  15.8260	  38.2900	 >> box_bd_RGB.dat
echo 	  15.8260	  38.0900	 >> box_bd_RGB.dat
echo 	  15.5860	  38.0900	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     40.000         3    60.000  F_1908_12_28_Messina
echo 	  15.4300	  38.0500	  > box_bd_RGB.dat
echo 	  15.4300	  38.2500	 >> box_bd_RGB.dat
echo 	  15.6700	  38.2500	 >> box_bd_RGB.dat
echo 	  15.6700	  38.0500	 >> box_bd_RGB.dat
echo 	  15.4300	  38.0500	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     40.000         3    60.000  F_1908_12_28_Messina
echo 	  15.4560	  38.1100	  > box_bd_RGB.dat
echo 	  15.4560	  38.3100	 >> box_bd_RGB.dat
echo 	  15.6960	  38.3100	 >> box_bd_RGB.dat
echo 	  15.6960	  38.1100	 >> box_bd_RGB.dat
echo 	  15.4560	  38.1100	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     40.000         3    60.000  F_1908_12_28_Messina
echo 	  15.4820	  38.0600	  > box_bd_RGB.dat
echo 	  15.4820	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7220	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7220	  38.0600	 >> box_bd_RGB.dat
echo 	  15.4820	  38.0600	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/227/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     52.000         2    40.000  F_1908_12_28_Messina
echo 	  15.5860	  38.0500	  > box_bd_RGB.dat
echo 	  15.5860	  38.2500	 >> box_bd_RGB.dat
echo 	  15.8260	  38.2500	 >> box_bd_RGB.dat
echo 	  15.8260	  38.0500	 >> box_bd_RGB.dat
echo 	  15.5860	  38.0500	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     52.000         2    40.000  F_1908_12_28_Messina
echo 	  15.4430	  38.1100	  > box_bd_RGB.dat
echo 	  15.4430	  38.3100	 >> box_bd_RGB.dat
echo 	  15.6830	  38.3100	 >> box_bd_RGB.dat
echo 	  15.6830	  38.1100	 >> box_bd_RGB.dat
echo 	  15.4430	  38.1100	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     50.000         2    40.000  F_1908_12_28_Messina
echo 	  15.4950	  38.1500	  > box_bd_RGB.dat
echo 	  15.4950	  38.3500	 >> box_bd_RGB.dat
echo 	  15.7350	  38.3500	 >> box_bd_RGB.dat
echo 	  15.7350	  38.1500	 >> box_bd_RGB.dat
echo 	  15.4950	  38.1500	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     50.000         2    40.000  F_1908_12_28_Messina
echo 	  15.5210	  38.1000	  > box_bd_RGB.dat
echo 	  15.5210	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7610	  38.3000	 >> box_bd_RGB.dat
echo 	  15.7610	  38.1000	 >> box_bd_RGB.dat
echo 	  15.5210	  38.1000	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     46.000         2    40.000  F_1908_12_28_Messina
echo 	  15.5210	  38.0800	  > box_bd_RGB.dat
echo 	  15.5210	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7610	  38.2800	 >> box_bd_RGB.dat
echo 	  15.7610	  38.0800	 >> box_bd_RGB.dat
echo 	  15.5210	  38.0800	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     46.000         2    40.000  F_1908_12_28_Messina
echo 	  15.5470	  38.1400	  > box_bd_RGB.dat
echo 	  15.5470	  38.3400	 >> box_bd_RGB.dat
echo 	  15.7870	  38.3400	 >> box_bd_RGB.dat
echo 	  15.7870	  38.1400	 >> box_bd_RGB.dat
echo 	  15.5470	  38.1400	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     44.000         2    40.000  F_1908_12_28_Messina
echo 	  15.4300	  38.0700	  > box_bd_RGB.dat
echo 	  15.4300	  38.2700	 >> box_bd_RGB.dat
echo 	  15.6700	  38.2700	 >> box_bd_RGB.dat
echo 	  15.6700	  38.0700	 >> box_bd_RGB.dat
echo 	  15.4300	  38.0700	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     44.000         2    40.000  F_1908_12_28_Messina
echo 	  15.4560	  38.1300	  > box_bd_RGB.dat
echo 	  15.4560	  38.3300	 >> box_bd_RGB.dat
echo 	  15.6960	  38.3300	 >> box_bd_RGB.dat
echo 	  15.6960	  38.1300	 >> box_bd_RGB.dat
echo 	  15.4560	  38.1300	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     43.000         2    40.000  F_1908_12_28_Messina
echo 	  15.5600	  38.1200	  > box_bd_RGB.dat
echo 	  15.5600	  38.3200	 >> box_bd_RGB.dat
echo 	  15.8000	  38.3200	 >> box_bd_RGB.dat
echo 	  15.8000	  38.1200	 >> box_bd_RGB.dat
echo 	  15.5600	  38.1200	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     43.000         2    40.000  F_1908_12_28_Messina
echo 	  15.5860	  38.0700	  > box_bd_RGB.dat
echo 	  15.5860	  38.2700	 >> box_bd_RGB.dat
echo 	  15.8260	  38.2700	 >> box_bd_RGB.dat
echo 	  15.8260	  38.0700	 >> box_bd_RGB.dat
echo 	  15.5860	  38.0700	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     41.000         2    40.000  F_1908_12_28_Messina
echo 	  15.4690	  38.1100	  > box_bd_RGB.dat
echo 	  15.4690	  38.3100	 >> box_bd_RGB.dat
echo 	  15.7090	  38.3100	 >> box_bd_RGB.dat
echo 	  15.7090	  38.1100	 >> box_bd_RGB.dat
echo 	  15.4690	  38.1100	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
rem     41.000         2    40.000  F_1908_12_28_Messina
echo 	  15.4950	  38.0600	  > box_bd_RGB.dat
echo 	  15.4950	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7350	  38.2600	 >> box_bd_RGB.dat
echo 	  15.7350	  38.0600	 >> box_bd_RGB.dat
echo 	  15.4950	  38.0600	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps
del box_bd_RGB.dat
