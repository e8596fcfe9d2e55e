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
