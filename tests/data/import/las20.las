~VERSION INFORMATION
 VERS.                 2.0 :   CWLS LOG ASCII STANDARD -VERSION 2.0
 WRAP.                  NO :   ONE LINE PER DEPTH STEP
~WELL INFORMATION
#MNEM.UNIT      DATA                       DESCRIPTION
 STRT.M         1670.0000                : START DEPTH
 STOP.M         1669.7500                : STOP DEPTH
 STEP.M         -0.1250                  : STEP
 NULL.          -999.25                  : NULL VALUE
 COMP.          ANY OIL COMPANY INC.     : COMPANY
 WELL.          AAAAA_2                  : WELL
 FLD .          WILDCAT                  : FIELD
 LOC .          12-34-12-34W5M           : LOCATION
 SRVC.          ANY LOGGING COMPANY INC. : SERVICE COMPANY
 DATE.          13-DEC-86                : LOG DATE
 UWI .          100123401234W500         : UNIQUE WELL ID
 LMF .          KELLY BUSHING            : LOG MEASURED FROM
 EKB .M         25.0                     : KELLY BUSHING ELEVATION
~CURVE INFORMATION
#MNEM.UNIT      API CODE     CURVE DESCRIPTION
 DEPT.M                      :  1  DEPTH
 DT  .US/M      60 520 32 00 :  2  SONIC TRANSIT TIME
 RHOB.K/M3      45 350 01 00 :  3  BULK DENSITY
 NPHI.V/V       42 890 00 00 :  4  NEUTRON POROSITY
~PARAMETER INFORMATION
 BHT .DEGC      35.5000      :  BOTTOM HOLE TEMPERATURE
 MDEN.KG/M3     2710.0000    :  LOGGING MATRIX DENSITY
~Other
 Note: the text of this section is not read.
~A  DEPTH     DT       RHOB     NPHI
1670.000   123.450 2550.000    0.450
1669.875   123.450 2550.000    0.450
1669.750   123.450 -999.25     0.450
