/* More sections than an ELF header can count (65,280 or more: the count and the names' index
   then stand in the first section header), as a large unity batch has: 70,000 variables, each in
   a section of its own under -fdata-sections, and one address of a lazily loaded function. */
extern void GDALAllRegister(void);

void (*registerAll)(void) = GDALAllRegister;

#define ZD0(p) int p##0 = 1; int p##1 = 1; int p##2 = 1; int p##3 = 1; int p##4 = 1; \
               int p##5 = 1; int p##6 = 1; int p##7 = 1; int p##8 = 1; int p##9 = 1;
#define ZD1(p) ZD0(p##0) ZD0(p##1) ZD0(p##2) ZD0(p##3) ZD0(p##4) ZD0(p##5) ZD0(p##6) ZD0(p##7) ZD0(p##8) ZD0(p##9)
#define ZD2(p) ZD1(p##0) ZD1(p##1) ZD1(p##2) ZD1(p##3) ZD1(p##4) ZD1(p##5) ZD1(p##6) ZD1(p##7) ZD1(p##8) ZD1(p##9)
#define ZD3(p) ZD2(p##0) ZD2(p##1) ZD2(p##2) ZD2(p##3) ZD2(p##4) ZD2(p##5) ZD2(p##6) ZD2(p##7) ZD2(p##8) ZD2(p##9)
ZD3(v0) ZD3(v1) ZD3(v2) ZD3(v3) ZD3(v4) ZD3(v5) ZD3(v6)
