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
