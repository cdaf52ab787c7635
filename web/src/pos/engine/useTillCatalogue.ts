import { useCallback, useEffect, useState } from "react";
import { tillApi } from "../protocol/tillApi";
import { TillAuthError } from "../protocol/tillErrors";
import { registerSettings } from "../protocol/registerSettings";
import { catalogSchema, type PosBootstrap, type TillCatalog } from "../protocol/tillSchemas";
import { cacheGetQuietly, cachePutQuietly } from "../queue/posCache";
import { prefetchProductImages } from "../queue/productImages";
import { getPosDevice, getPosSequence, setPosSequence } from "../till/tillDevice";
import { neverReached } from "./tillMessages";

export const REFRESH_INTERVAL_MS = 900_000;

const BOOTSTRAP_KEY = "bootstrap";
const CATALOG_KEY = "till-catalog";
const OLD_CATALOG_KEY = "catalog";

const noProducts: TillCatalog = { products: [], categories: [] };

/** The catalogue as last stored; an older copy's products when the current one has none. */
async function storedCatalog(): Promise<TillCatalog> {
  const parsed = catalogSchema.safeParse((await cacheGetQuietly<unknown>(CATALOG_KEY)) ?? {});
  const catalog = parsed.success ? parsed.data : noProducts;
  if (catalog.products.length > 0) return catalog;
  const older = catalogSchema.safeParse((await cacheGetQuietly<unknown>(OLD_CATALOG_KEY)) ?? {});
  return older.success ? { ...catalog, products: older.data.products } : catalog;
}

type CatalogueOptions = {
  paired: boolean;
  handleAuthError: (error: TillAuthError) => void;
  /** The service answered the start-up call: the module is on. */
  onReached: () => void;
};

/**
 * The register's start-up record and its catalogue: fetched when the device is paired and every
 * 15 minutes, stored for offline starts, and taken from the disk when the service cannot be reached.
 */
export function useTillCatalogue({ paired, handleAuthError, onReached }: CatalogueOptions) {
  const [bootstrap, setBootstrap] = useState<PosBootstrap | null>(null);
  const [rawCatalog, setRawCatalog] = useState<TillCatalog>(noProducts);
  const [loadError, setLoadError] = useState<string | null>(null);

  const reload = useCallback(async () => {
    if (!getPosDevice()) return;
    let current: PosBootstrap | null = null;
    try {
      current = await tillApi.bootstrap();
      await cachePutQuietly(BOOTSTRAP_KEY, current, true);
      setPosSequence(Math.max(getPosSequence(), current.lastSequence));
      onReached();
      setLoadError(null);
    } catch (error) {
      if (error instanceof TillAuthError) {
        handleAuthError(error);
        return;
      }
      current = await cacheGetQuietly<PosBootstrap>(BOOTSTRAP_KEY);
      if (!current) setLoadError(neverReached);
    }
    if (current) setBootstrap(current);
    try {
      const catalog = await tillApi.catalog();
      await cachePutQuietly(CATALOG_KEY, catalog, true);
      setRawCatalog(catalog);
      if (current && registerSettings(current).showProductImages)
        void prefetchProductImages(catalog.products);
    } catch {
      setRawCatalog(await storedCatalog());
    }
  }, [handleAuthError, onReached]);

  useEffect(() => {
    if (!paired) return;
    const first = setTimeout(() => void reload(), 0);
    const timer = setInterval(() => void reload(), REFRESH_INTERVAL_MS);
    return () => {
      clearTimeout(first);
      clearInterval(timer);
    };
  }, [paired, reload]);

  // The shift is shown open (or closed) only once the register's record says so on the disk: a
  // till killed just after the sale screen showed opens on it again, offline too.
  const storeShift = useCallback(async (shift: PosBootstrap["openShift"]) => {
    const stored = await cacheGetQuietly<PosBootstrap>(BOOTSTRAP_KEY);
    if (stored) await cachePutQuietly(BOOTSTRAP_KEY, { ...stored, openShift: shift }, true);
    setBootstrap((previous) => (previous ? { ...previous, openShift: shift } : previous));
  }, []);

  return { bootstrap, rawCatalog, loadError, reload, storeShift };
}
