~VERSION INFORMATION
 VERS.                 2.0 :   CWLS LOG ASCII STANDARD -VERSION 2.0
 WRAP.                  NO :   ONE LINE PER DEPTH STEP
~WELL INFORMATION
#MNEM.UNIT      DATA                       DESCRIPTION
 STRT.M         1500.0000                : START DEPTH
 STOP.M         1499.0000                : STOP DEPTH
 STEP.M         -0.5000                  : STEP
 NULL.          -999.25                  : NULL VALUE
 WELL.          POÇO-7                   : WELL
 GDAT.          WGS84                    : GEODETIC DATUM
 LATI.          -22.5                    : LATITUDE
 LONG.          -40.25                   : LONGITUDE
~CURVE INFORMATION
 DEPT.M                      :  1  DEPTH
 GR  .GAPI                   :  2  GAMMA RAY
 RHOB.G/C3                   :  3  BULK DENSITY
~A  DEPTH     GR       RHOB
1500.000    45.500    2.550
1499.500    61.250  -999.25
1499.000  -999.25     2.610
