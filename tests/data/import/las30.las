~Version
VERS.   3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0
WRAP.    NO : One line per depth step
DLM . COMMA : Delimiter
~Well
STRT .M   1000.0 : First index value
STOP .M   1002.0 : Last index value
NULL .    -999.25 : Null value
WELL .    Poço Ação 1 : Well name
~Parameter
RUN .  1 : Run number
~Curve
DEPT .M    : Depth {F}
GR   .GAPI : Gamma ray {F}
RHOB .G/C3 : Density {F} | NPHI
NPHI .V/V  : Porosity {F}
~Ascii | Curve
1000.0, 50.5, 2.45, 0.25
1001.0, 60.5, 2.50, 0.22
1002.0, 70.5, 2.55, 0.20
~Core_Parameter
C_SRS .  Rotary : Core source {S}
~Core_Definition
CORT .M  : Core top {F}
CORB .M  : Core bottom {F}
CPOR .%  : Core porosity {F}
CDES .   : Description {S}
~Core_Data | Core_Definition
1000.5, 1001.0, 12.5, "Sandstone, fine"
1001.0, 1001.5, 11.0, Shale
