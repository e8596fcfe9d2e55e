rem    179.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.8629	  43.1509	  > box_bd_RGB.dat
echo 	  12.8645	  43.0402	 >> box_bd_RGB.dat
echo 	  12.7945	  43.0396	 >> box_bd_RGB.dat
echo 	  12.7929	  43.1504	 >> box_bd_RGB.dat
echo 	  12.8629	  43.1509	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    176.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.8637	  43.1134	  > box_bd_RGB.dat
echo 	  12.8742	  42.9994	 >> box_bd_RGB.dat
echo 	  12.8033	  42.9959	 >> box_bd_RGB.dat
echo 	  12.7928	  43.1099	 >> box_bd_RGB.dat
echo 	  12.8637	  43.1134	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     13.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7733	  43.0263	  > box_bd_RGB.dat
echo 	  12.8079	  43.1351	 >> box_bd_RGB.dat
echo 	  12.8763	  43.1235	 >> box_bd_RGB.dat
echo 	  12.8417	  43.0147	 >> box_bd_RGB.dat
echo 	  12.7733	  43.0263	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem      9.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7648	  43.0124	  > box_bd_RGB.dat
echo 	  12.7900	  43.1299	 >> box_bd_RGB.dat
echo 	  12.8618	  43.1216	 >> box_bd_RGB.dat
echo 	  12.8366	  43.0041	 >> box_bd_RGB.dat
echo 	  12.7648	  43.0124	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem      4.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7860	  43.0177	  > box_bd_RGB.dat
echo 	  12.7965	  43.1270	 >> box_bd_RGB.dat
echo 	  12.8658	  43.1235	 >> box_bd_RGB.dat
echo 	  12.8553	  43.0142	 >> box_bd_RGB.dat
echo 	  12.7860	  43.0177	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem      2.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7873	  43.0143	  > box_bd_RGB.dat
echo 	  12.7938	  43.1331	 >> box_bd_RGB.dat
echo 	  12.8665	  43.1310	 >> box_bd_RGB.dat
echo 	  12.8599	  43.0121	 >> box_bd_RGB.dat
echo 	  12.7873	  43.0143	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     33.000         2   100.000  F_1912_03_12_South_Valley
echo 	  14.3359	  41.6979	  > box_bd_RGB.dat
echo 	  14.3874	  41.7578	 >> box_bd_RGB.dat
echo 	  14.4327	  41.7361	 >> box_bd_RGB.dat
echo 	  14.3813	  41.6762	 >> box_bd_RGB.dat
echo 	  14.3359	  41.6979	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     33.000         2   100.000  F_1912_03_12_South_Valley
echo 	  14.3587	  41.7241	  > box_bd_RGB.dat
echo 	  14.4096	  41.7834	 >> box_bd_RGB.dat
echo 	  14.4547	  41.7619	 >> box_bd_RGB.dat
echo 	  14.4037	  41.7026	 >> box_bd_RGB.dat
echo 	  14.3587	  41.7241	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    158.000         1    50.000  F_1912_03_12_South_Valley
echo 	  14.4859	  41.7294	  > box_bd_RGB.dat
echo 	  14.5079	  41.6894	 >> box_bd_RGB.dat
echo 	  14.4699	  41.6777	 >> box_bd_RGB.dat
echo 	  14.4478	  41.7177	 >> box_bd_RGB.dat
echo 	  14.4859	  41.7294	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/255/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    111.000         1    50.000  F_1912_03_12_South_Valley
echo 	  14.2404	  41.7590	  > box_bd_RGB.dat
echo 	  14.2993	  41.7425	 >> box_bd_RGB.dat
echo 	  14.2842	  41.7125	 >> box_bd_RGB.dat
echo 	  14.2253	  41.7289	 >> box_bd_RGB.dat
echo 	  14.2404	  41.7590	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/255/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    108.000         1    50.000  F_1912_03_12_South_Valley
echo 	  14.3063	  41.7670	  > box_bd_RGB.dat
echo 	  14.3654	  41.7523	 >> box_bd_RGB.dat
echo 	  14.3519	  41.7221	 >> box_bd_RGB.dat
echo 	  14.2928	  41.7368	 >> box_bd_RGB.dat
echo 	  14.3063	  41.7670	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/255/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     88.000         1    50.000  F_1912_03_12_South_Valley
echo 	  14.3722	  41.7439	  > box_bd_RGB.dat
echo 	  14.4329	  41.7454	 >> box_bd_RGB.dat
echo 	  14.4344	  41.7139	 >> box_bd_RGB.dat
echo 	  14.3737	  41.7124	 >> box_bd_RGB.dat
echo 	  14.3722	  41.7439	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/255/255/000 -O -K >> temp.ps
del box_bd_RGB.dat
