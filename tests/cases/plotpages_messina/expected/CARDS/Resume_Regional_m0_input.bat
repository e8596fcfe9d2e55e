rem     6330
rem EVENT:1908_12_28_Messina
rem   DATE      TIME       LAT    LAT_STD    LON    LON_STD  DEPTH  DEPTH_STD     ME   ME_ST                 LOCALITY                    NTOT   NAZ  NBSTR  AZIMUTH RAYLEIGH  KUIPER M_ST M_ER   I0  AZ_ER  LAT_ERHM  LON_ERHM  DEP_ERHM    LENGTH   LEN_STD     WIDTH   WID_STD AX_ELL_MX AZ_ELL_MX AX_ELL_MN AZ_ELL_MN   ELL_ECC
rem 12/28/1908  04:20     38.200    0.030   15.600    0.040   10.000    2.500A   7.10   0.12W Messina                                     120    80         045+-005                   0.21 0.21  11.0 +-012     0.051     0.062     3.300    40.000     4.500    20.000     2.250     5.200    30.000     2.100   120.000     0.900
rem
rem Bootstrap box, epicenter plot
rem
rem psxy .\OUT\GMT\INDIVIDUAL\BOOTSTRAP\1908_12_28_Messina\Bootstrap_bx_m0_1908_12_28_Messina.gmt -R -JM -M -L -W1/000/000/000ta -O -K >> temp.ps
rem psxy .\OUT\GMT\INDIVIDUAL\BOOTSTRAP\1908_12_28_Messina\Bootstrap_ep_m0_1908_12_28_Messina.gmt -R -JM -Si0.1 -W1/000/000/000 -O -K >> temp.ps
rem gradient epicenter density
del H_epi_bst_m0_1908_12_28_Messina.grd
rem xyz2grd .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -I0.01
rem grdgradient H_epi_bst_m0_1908_12_28_Messina.grd -GH_epi_bst_m0_1908_12_28_Messina_gradient.grd -A4 -Nt
rem surface .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -I0.01 -C10 -T0.5
triangulate .\OUT\HISTOGRAM\1908_12_28_Messina\H_epi_bst_m0_1908_12_28_Messina.xls -GH_epi_bst_m0_1908_12_28_Messina.grd -R015.23/016.03/037.85/038.55 -Jx10 -I0.001 > NUL
grdview H_epi_bst_m0_1908_12_28_Messina.grd -R%limits% -J%pro% -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps
del H_epi_bst_m0_1908_12_28_Messina.grd
rem
rem box, epicenter plot
rem
rem Single box
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_m0_1908_12_28_Messina.gmt -R -JM -M -L -W4/000/000/000 -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ci_m0_1908_12_28_Messina.gmt -R -JM -SE -M -L -W4/000/000/000 -O -K >> temp.ps
rem Single box errors
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_bst_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_bst_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ci_bst_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_err_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_bx_err_m0_1908_12_28_Messina.gmt -R -JM -M -L -W3/000/000/000to -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ci_err_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem Epicenter
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_m0_1908_12_28_Messina.gmt -R -JM -Si0.1 -W3/000/000/000 -G190/110/000 -O -K >> temp.ps
rem Epicenter errors
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_bst_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000ta -O -K >> temp.ps
psxy .\OUT\GMT\INDIVIDUAL\1908_12_28_Messina\F_ep_err_m0_1908_12_28_Messina.gmt -R -JM -SE -W3/000/000/000to -O -K >> temp.ps
rem
rem END EVENT:1908_12_28_Messina
rem
