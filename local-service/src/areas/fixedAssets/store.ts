import type { IncomingMessage } from "node:http";
import { seedAssets, seedCategories, type StoredAsset, type StoredCategory } from "./seed.js";

export type AssetRegister = {
  assets: StoredAsset[];
  categories: StoredCategory[];
  nextId: () => number;
};

const registers = new Map<number, AssetRegister>();

/** The fixed-asset register of the request's working company (X-Company-Id), seeded on first use. */
export function registerOf(request: IncomingMessage): AssetRegister {
  const companyId = Number(request.headers["x-company-id"]) || 0;
  let register = registers.get(companyId);
  if (register === undefined) {
    let lastId = 1000;
    register = { assets: seedAssets(), categories: seedCategories(), nextId: () => (lastId += 1) };
    registers.set(companyId, register);
  }
  return register;
}

export function resetFixedAssets(): void {
  registers.clear();
}
