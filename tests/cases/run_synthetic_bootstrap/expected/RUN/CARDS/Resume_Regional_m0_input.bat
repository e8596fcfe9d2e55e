call SETTING.BAT
rem legend
call .\RUN\CARDS\Resume_R_Legend.bat
REM ******************************************************************************************
del Resume_Regional_m0_input_map.ps                                                                                                                                                                                                                                                                             
REM ******************************************************************************************
REM
REM Complete map for plot
REM PALETTE
del dempalette.cpt
del palette_epiperc.cpt
del palette_angle.cpt
del palette_percentage.cpt
echo -6000 150 6000 150 > dempalette.cpt
rem makecpt -Cglobe -T-6000/6000/20 -Z > dempalette.cpt
rem makecpt -Crelief -T-6000/6000/20 -Z > dempalette.cpt
rem makecpt -Ctopo -T-6000/6000/20 -Z > dempalette.cpt
rem copy C:\GMT\share\cpt\GMT_gebco.cpt dempalette.cpt
rem copy C:\GMT\share\cpt\GMT_gebco_bw.cpt dempalette.cpt
makecpt -Cseis -T1/90/2 -Z -I > palette_angle.cpt
makecpt -Cseis -T0/100/5 -Z -I > palette_percentage.cpt
makecpt -Cseis -T0/100/10 -Z -I > palette_epiperc.cpt
echo  1  1 > cardposition.txt
psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00001.80 -Y00006.60 -O -K >> temp.ps
del cardposition.txt
pscoast -R%limits% -J%pro% -B%frame% -Dh -S0/100/220 -G220/220/220 -A400/0/4 -Na1 -W1/0/0/0 -O -K >> temp.ps
pscoast -R -J -B%frame% -Dh -A400/0/4 -Na1 -W1/0/0/0 -O -K >> temp.ps
rem Bootstrap boxes (ordinated distribution)
rem call Service_azi_bst_m0_input.bat
rem colored box plot
call Service_colored_box_m0_input.bat
rem     6330
rem EVENT:1905_03_12_North_Hills
rem   DATE      TIME       LAT    LAT_STD    LON    LON_STD  DEPTH  DEPTH_STD     ME   ME_ST                 LOCALITY                    NTOT   NAZ  NBSTR  AZIMUTH RAYLEIGH  KUIPER M_ST M_ER   I0  AZ_ER  LAT_ERHM  LON_ERHM  DEP_ERHM    LENGTH   LEN_STD     WIDTH   WID_STD AX_ELL_MX AZ_ELL_MX AX_ELL_MN AZ_ELL_MN   ELL_ECC
rem 03/12/1905  04:15     43.072    1.957   12.821    1.521  999.000  999.000    5.95   0.05o North Hills                                  45     6         003+-006                   0.93 0.93   8.5 +-011     1.387     0.475   999.000    11.831     0.817     7.859     0.290     1.989   164.579     1.479    74.579     0.668
rem
rem Bootstrap box, epicenter plot
rem
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1905_03_12_North_Hills\Bootstrap_bx_m0_1905_03_12_North_Hills.gmt -R -JM -M -L -W1/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1905_03_12_North_Hills\Bootstrap_ep_m0_1905_03_12_North_Hills.gmt -R -JM -Si0.1 -W1/000/000/000 -O -K >> temp.ps
rem gradient epicenter density
del H_epi_bst_m0_1905_03_12_North_Hills.grd
rem xyz2grd .\RUN\.\1905_03_12_North_Hills\H_epi_bst_m0_1905_03_12_North_Hills.xls -GH_epi_bst_m0_1905_03_12_North_Hills.grd -R012.48/013.10/042.80/043.35 -I0.01
rem grdgradient H_epi_bst_m0_1905_03_12_North_Hills.grd -GH_epi_bst_m0_1905_03_12_North_Hills_gradient.grd -A4 -Nt
rem surface .\RUN\.\1905_03_12_North_Hills\H_epi_bst_m0_1905_03_12_North_Hills.xls -GH_epi_bst_m0_1905_03_12_North_Hills.grd -R012.48/013.10/042.80/043.35 -I0.01 -C10 -T0.5
triangulate .\RUN\.\1905_03_12_North_Hills\H_epi_bst_m0_1905_03_12_North_Hills.xls -GH_epi_bst_m0_1905_03_12_North_Hills.grd -R012.48/013.10/042.80/043.35 -Jx10 -I0.001 > NUL
grdview H_epi_bst_m0_1905_03_12_North_Hills.grd -R%limits% -J%pro% -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps
del H_epi_bst_m0_1905_03_12_North_Hills.grd
rem
rem box, epicenter plot
rem
rem Single box
psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_m0_1905_03_12_North_Hills.gmt -R -JM -M -L -W4/000/000/000 -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ci_m0_1905_03_12_North_Hills.gmt -R -JM -SE -M -L -W4/000/000/000 -O -K >> temp.ps
rem Single box errors
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_bst_m0_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_bst_m0_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ci_bst_m0_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_err_m0_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_err_m0_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ci_err_m0_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem Epicenter
psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ep_m0_1905_03_12_North_Hills.gmt -R -JM -Si0.1 -W3/000/000/000 -G255/255/255 -O -K >> temp.ps
rem Epicenter errors
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ep_bst_m0_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ep_err_m0_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem
rem END EVENT:1905_03_12_North_Hills
rem
rem     6330
rem EVENT:1912_03_12_South_Valley
rem   DATE      TIME       LAT    LAT_STD    LON    LON_STD  DEPTH  DEPTH_STD     ME   ME_ST                 LOCALITY                    NTOT   NAZ  NBSTR  AZIMUTH RAYLEIGH  KUIPER M_ST M_ER   I0  AZ_ER  LAT_ERHM  LON_ERHM  DEP_ERHM    LENGTH   LEN_STD     WIDTH   WID_STD AX_ELL_MX AZ_ELL_MX AX_ELL_MN AZ_ELL_MN   ELL_ECC
rem 03/12/1912  04:15     41.760    2.677   14.369    6.216  999.000  999.000    5.56   0.17o South Valley                                 35     3         002+-116                   0.77 0.77   7.5 +-052     4.201     2.744   999.000     6.940     1.525     5.885     0.712     6.401   104.835     2.189    14.835     0.940
rem
rem Bootstrap box, epicenter plot
rem
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1912_03_12_South_Valley\Bootstrap_bx_m0_1912_03_12_South_Valley.gmt -R -JM -M -L -W1/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1912_03_12_South_Valley\Bootstrap_ep_m0_1912_03_12_South_Valley.gmt -R -JM -Si0.1 -W1/000/000/000 -O -K >> temp.ps
rem gradient epicenter density
del H_epi_bst_m0_1912_03_12_South_Valley.grd
rem xyz2grd .\RUN\.\1912_03_12_South_Valley\H_epi_bst_m0_1912_03_12_South_Valley.xls -GH_epi_bst_m0_1912_03_12_South_Valley.grd -R014.02/014.79/041.47/042.00 -I0.01
rem grdgradient H_epi_bst_m0_1912_03_12_South_Valley.grd -GH_epi_bst_m0_1912_03_12_South_Valley_gradient.grd -A4 -Nt
rem surface .\RUN\.\1912_03_12_South_Valley\H_epi_bst_m0_1912_03_12_South_Valley.xls -GH_epi_bst_m0_1912_03_12_South_Valley.grd -R014.02/014.79/041.47/042.00 -I0.01 -C10 -T0.5
triangulate .\RUN\.\1912_03_12_South_Valley\H_epi_bst_m0_1912_03_12_South_Valley.xls -GH_epi_bst_m0_1912_03_12_South_Valley.grd -R014.02/014.79/041.47/042.00 -Jx10 -I0.001 > NUL
grdview H_epi_bst_m0_1912_03_12_South_Valley.grd -R%limits% -J%pro% -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps
del H_epi_bst_m0_1912_03_12_South_Valley.grd
rem
rem box, epicenter plot
rem
rem Single box
psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_m0_1912_03_12_South_Valley.gmt -R -JM -M -L -W4/000/000/000 -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ci_m0_1912_03_12_South_Valley.gmt -R -JM -SE -M -L -W4/000/000/000 -O -K >> temp.ps
rem Single box errors
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_bst_m0_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_bst_m0_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ci_bst_m0_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_err_m0_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_err_m0_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ci_err_m0_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem Epicenter
psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ep_m0_1912_03_12_South_Valley.gmt -R -JM -Si0.1 -W3/000/000/000 -G255/255/255 -O -K >> temp.ps
rem Epicenter errors
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ep_bst_m0_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ep_err_m0_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem
rem END EVENT:1912_03_12_South_Valley
rem
pscoast -R -J  -Dh -A400/0/4 -Na1 -W1/0/0/0 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\Resume_Regional_m0_input_map.ps
copy temp.ps  PS\Resume_Regional_m0_input_map.ps                                                                                                                                                                                                                                                                             

REM *******************************************************************************************************

REM *******************************************************************************************************
del temp.ps

REM *******************************************************************************************************
del box_RGB.dat
del box_bd_RGB.dat
del dempalette.cpt
del palette_epiperc.cpt
del palette_angle.cpt
del palette_percentage.cpt
