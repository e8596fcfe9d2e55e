set "orientdim=0/21/0/29.7
set "limits=06/20/35/48"
set "pro=M17.8"
set "frame=a0.5f0.5g0.5WSne"
set "frameb=a0.5f0.5g0.5nESw"
set "limitsr=06/19/36/48"
set "pror=M4.5"
set "framer=a1f1g1WSne"
