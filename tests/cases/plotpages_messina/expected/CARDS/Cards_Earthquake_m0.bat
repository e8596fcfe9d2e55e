call .\OUT\CARDS\1908_12_28_Messina\Cards_Earthquake_bst_m0_1908_12_28_Messina.bat                                                                                                                                                                                                                                                              
rem routine histendbat
del dempalette.cpt
del palette_epiperc.cpt
del quelt_dem_gradient.grd
