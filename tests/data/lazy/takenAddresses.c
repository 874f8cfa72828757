/* Two addresses of lazily loaded functions taken (a pointer in data, a load from the GOT) and
   a call of each, which is no address. */
extern void GDALAllRegister(void);
extern void CPLErrorReset(void);

void (*registerAll)(void) = GDALAllRegister;

void *resetAddress(void) { return (void *)CPLErrorReset; }

void callBoth(void)
{
    GDALAllRegister();
    CPLErrorReset();
}
