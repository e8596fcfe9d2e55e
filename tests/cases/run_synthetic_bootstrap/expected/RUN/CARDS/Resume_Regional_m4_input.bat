call SETTING.BAT
rem legend
call .\RUN\CARDS\Resume_R_Legend.bat
REM ******************************************************************************************
del Resume_Regional_m4_input_map.ps                                                                                                                                                                                                                                                                             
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
rem call Service_azi_bst_m4_input.bat
rem colored box plot
call Service_colored_box_m4_input.bat
rem     6334
rem EVENT:1905_03_12_North_Hills
rem   DATE      TIME       LAT    LAT_STD    LON    LON_STD  DEPTH  DEPTH_STD     ME   ME_ST                 LOCALITY                    NTOT   NAZ  NBSTR  AZIMUTH RAYLEIGH  KUIPER M_ST M_ER   I0  AZ_ER  LAT_ERHM  LON_ERHM  DEP_ERHM    LENGTH   LEN_STD     WIDTH   WID_STD AX_ELL_MX AZ_ELL_MX AX_ELL_MN AZ_ELL_MN   ELL_ECC
rem 03/12/1905  04:15     43.090    1.996   12.790    1.132    5.185    1.598    5.96   0.06o North Hills                                  45     6         167+-019                   1.05 1.05   8.7 +-021     2.211     1.857     1.935    11.932     1.036     7.895     0.358     2.019   169.757     1.091    79.757     0.841
rem
rem Bootstrap box, epicenter plot
rem
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1905_03_12_North_Hills\Bootstrap_bx_m4_1905_03_12_North_Hills.gmt -R -JM -M -L -W1/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1905_03_12_North_Hills\Bootstrap_ep_m4_1905_03_12_North_Hills.gmt -R -JM -Ss0.1 -W1/000/255/255 -O -K >> temp.ps
rem gradient epicenter density
del H_epi_bst_m4_1905_03_12_North_Hills.grd
rem xyz2grd .\RUN\.\1905_03_12_North_Hills\H_epi_bst_m4_1905_03_12_North_Hills.xls -GH_epi_bst_m4_1905_03_12_North_Hills.grd -R012.48/013.10/042.81/043.36 -I0.01
rem grdgradient H_epi_bst_m4_1905_03_12_North_Hills.grd -GH_epi_bst_m4_1905_03_12_North_Hills_gradient.grd -A4 -Nt
rem surface .\RUN\.\1905_03_12_North_Hills\H_epi_bst_m4_1905_03_12_North_Hills.xls -GH_epi_bst_m4_1905_03_12_North_Hills.grd -R012.48/013.10/042.81/043.36 -I0.01 -C10 -T0.5
triangulate .\RUN\.\1905_03_12_North_Hills\H_epi_bst_m4_1905_03_12_North_Hills.xls -GH_epi_bst_m4_1905_03_12_North_Hills.grd -R012.48/013.10/042.81/043.36 -Jx10 -I0.001 > NUL
grdview H_epi_bst_m4_1905_03_12_North_Hills.grd -R%limits% -J%pro% -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps
del H_epi_bst_m4_1905_03_12_North_Hills.grd
rem
rem box, epicenter plot
rem
rem Single box
psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_m4_1905_03_12_North_Hills.gmt -R -JM -M -L -W4/000/255/255 -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ci_m4_1905_03_12_North_Hills.gmt -R -JM -SE -M -L -W4/000/255/255 -O -K >> temp.ps
rem Single box errors
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_bst_m4_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_bst_m4_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ci_bst_m4_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_erh_m4_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/255/255to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_bx_erh_m4_1905_03_12_North_Hills.gmt -R -JM -M -L -W3/000/255/255to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ci_erh_m4_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/255/255to -O -K >> temp.ps
rem Epicenter
psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ep_m4_1905_03_12_North_Hills.gmt -R -JM -Ss0.1 -W3/000/255/255 -G255/170/000 -O -K >> temp.ps
rem Epicenter errors
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ep_bst_m4_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1905_03_12_North_Hills\F_ep_erh_m4_1905_03_12_North_Hills.gmt -R -JM -SE -W3/000/255/255to -O -K >> temp.ps
rem
rem END EVENT:1905_03_12_North_Hills
rem
rem     6334
rem EVENT:1912_03_12_South_Valley
rem   DATE      TIME       LAT    LAT_STD    LON    LON_STD  DEPTH  DEPTH_STD     ME   ME_ST                 LOCALITY                    NTOT   NAZ  NBSTR  AZIMUTH RAYLEIGH  KUIPER M_ST M_ER   I0  AZ_ER  LAT_ERHM  LON_ERHM  DEP_ERHM    LENGTH   LEN_STD     WIDTH   WID_STD AX_ELL_MX AZ_ELL_MX AX_ELL_MN AZ_ELL_MN   ELL_ECC
rem 03/12/1912  04:15     41.700    4.002   14.306    3.639    9.471   13.513    5.39   0.15o South Valley                                 24     3         061+-047                   0.78 0.78   7.5 +-032     5.822     4.234     7.132     5.534     1.463     5.205     0.651     4.226    32.277     3.376   122.277     0.601
rem
rem Bootstrap box, epicenter plot
rem
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1912_03_12_South_Valley\Bootstrap_bx_m4_1912_03_12_South_Valley.gmt -R -JM -M -L -W1/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\BOOTSTRAP\1912_03_12_South_Valley\Bootstrap_ep_m4_1912_03_12_South_Valley.gmt -R -JM -Ss0.1 -W1/000/255/255 -O -K >> temp.ps
rem gradient epicenter density
del H_epi_bst_m4_1912_03_12_South_Valley.grd
rem xyz2grd .\RUN\.\1912_03_12_South_Valley\H_epi_bst_m4_1912_03_12_South_Valley.xls -GH_epi_bst_m4_1912_03_12_South_Valley.grd -R013.99/014.62/041.37/041.97 -I0.01
rem grdgradient H_epi_bst_m4_1912_03_12_South_Valley.grd -GH_epi_bst_m4_1912_03_12_South_Valley_gradient.grd -A4 -Nt
rem surface .\RUN\.\1912_03_12_South_Valley\H_epi_bst_m4_1912_03_12_South_Valley.xls -GH_epi_bst_m4_1912_03_12_South_Valley.grd -R013.99/014.62/041.37/041.97 -I0.01 -C10 -T0.5
triangulate .\RUN\.\1912_03_12_South_Valley\H_epi_bst_m4_1912_03_12_South_Valley.xls -GH_epi_bst_m4_1912_03_12_South_Valley.grd -R013.99/014.62/041.37/041.97 -Jx10 -I0.001 > NUL
grdview H_epi_bst_m4_1912_03_12_South_Valley.grd -R%limits% -J%pro% -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps
del H_epi_bst_m4_1912_03_12_South_Valley.grd
rem
rem box, epicenter plot
rem
rem Single box
psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_m4_1912_03_12_South_Valley.gmt -R -JM -M -L -W4/000/255/255 -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ci_m4_1912_03_12_South_Valley.gmt -R -JM -SE -M -L -W4/000/255/255 -O -K >> temp.ps
rem Single box errors
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_bst_m4_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_bst_m4_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ci_bst_m4_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_erh_m4_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/255/255to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_bx_erh_m4_1912_03_12_South_Valley.gmt -R -JM -M -L -W3/000/255/255to -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ci_erh_m4_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/255/255to -O -K >> temp.ps
rem Epicenter
psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ep_m4_1912_03_12_South_Valley.gmt -R -JM -Ss0.1 -W3/000/255/255 -G255/170/000 -O -K >> temp.ps
rem Epicenter errors
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ep_bst_m4_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/255/255ta -O -K >> temp.ps
rem psxy .\RUN\GMT\INDIVIDUAL\1912_03_12_South_Valley\F_ep_erh_m4_1912_03_12_South_Valley.gmt -R -JM -SE -W3/000/255/255to -O -K >> temp.ps
rem
rem END EVENT:1912_03_12_South_Valley
rem
pscoast -R -J  -Dh -A400/0/4 -Na1 -W1/0/0/0 -O >> temp.ps

REM *******************************************************************************************************
mkdir  PS
del  PS\Resume_Regional_m4_input_map.ps
copy temp.ps  PS\Resume_Regional_m4_input_map.ps                                                                                                                                                                                                                                                                             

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
