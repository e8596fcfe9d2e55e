rem    157.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7927	  43.1385	  > box_bd_RGB.dat
echo 	  12.8509	  43.0378	 >> box_bd_RGB.dat
echo 	  12.7869	  43.0181	 >> box_bd_RGB.dat
echo 	  12.7287	  43.1188	 >> box_bd_RGB.dat
echo 	  12.7927	  43.1385	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    145.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7661	  43.1305	  > box_bd_RGB.dat
echo 	  12.8516	  43.0427	 >> box_bd_RGB.dat
echo 	  12.7955	  43.0135	 >> box_bd_RGB.dat
echo 	  12.7099	  43.1013	 >> box_bd_RGB.dat
echo 	  12.7661	  43.1305	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    142.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7627	  43.1586	  > box_bd_RGB.dat
echo 	  12.8579	  43.0710	 >> box_bd_RGB.dat
echo 	  12.8028	  43.0391	 >> box_bd_RGB.dat
echo 	  12.7076	  43.1267	 >> box_bd_RGB.dat
echo 	  12.7627	  43.1586	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem      7.000         1   100.000  F_1905_03_12_North_Hills
echo 	  12.7631	  43.0166	  > box_bd_RGB.dat
echo 	  12.7813	  43.1336	 >> box_bd_RGB.dat
echo 	  12.8532	  43.1277	 >> box_bd_RGB.dat
echo 	  12.8349	  43.0106	 >> box_bd_RGB.dat
echo 	  12.7631	  43.0166	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    163.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.3895	  41.7689	  > box_bd_RGB.dat
echo 	  14.4166	  41.7013	 >> box_bd_RGB.dat
echo 	  14.3653	  41.6898	 >> box_bd_RGB.dat
echo 	  14.3382	  41.7575	 >> box_bd_RGB.dat
echo 	  14.3895	  41.7689	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    111.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.2594	  41.6751	  > box_bd_RGB.dat
echo 	  14.3216	  41.6569	 >> box_bd_RGB.dat
echo 	  14.3054	  41.6260	 >> box_bd_RGB.dat
echo 	  14.2432	  41.6442	 >> box_bd_RGB.dat
echo 	  14.2594	  41.6751	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem    100.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.2054	  41.7375	  > box_bd_RGB.dat
echo 	  14.2861	  41.7266	 >> box_bd_RGB.dat
echo 	  14.2772	  41.6901	 >> box_bd_RGB.dat
echo 	  14.1965	  41.7010	 >> box_bd_RGB.dat
echo 	  14.2054	  41.7375	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     58.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.1911	  41.7010	  > box_bd_RGB.dat
echo 	  14.2602	  41.7335	 >> box_bd_RGB.dat
echo 	  14.2866	  41.7022	 >> box_bd_RGB.dat
echo 	  14.2174	  41.6698	 >> box_bd_RGB.dat
echo 	  14.1911	  41.7010	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     53.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.2203	  41.6846	  > box_bd_RGB.dat
echo 	  14.2773	  41.7167	 >> box_bd_RGB.dat
echo 	  14.3049	  41.6892	 >> box_bd_RGB.dat
echo 	  14.2479	  41.6572	 >> box_bd_RGB.dat
echo 	  14.2203	  41.6846	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     50.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.2223	  41.6579	  > box_bd_RGB.dat
echo 	  14.3023	  41.7077	 >> box_bd_RGB.dat
echo 	  14.3385	  41.6753	 >> box_bd_RGB.dat
echo 	  14.2585	  41.6255	 >> box_bd_RGB.dat
echo 	  14.2223	  41.6579	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     35.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.2376	  41.6822	  > box_bd_RGB.dat
echo 	  14.2882	  41.7371	 >> box_bd_RGB.dat
echo 	  14.3310	  41.7151	 >> box_bd_RGB.dat
echo 	  14.2804	  41.6602	 >> box_bd_RGB.dat
echo 	  14.2376	  41.6822	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
rem     26.000         1   100.000  F_1912_03_12_South_Valley
echo 	  14.3278	  41.6715	  > box_bd_RGB.dat
echo 	  14.3565	  41.7160	 >> box_bd_RGB.dat
echo 	  14.3963	  41.7017	 >> box_bd_RGB.dat
echo 	  14.3676	  41.6572	 >> box_bd_RGB.dat
echo 	  14.3278	  41.6715	 >> box_bd_RGB.dat
psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps
del box_bd_RGB.dat
