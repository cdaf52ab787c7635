import type { ProductTranslation } from "../api/products";
import { putProductTranslations, uploadProductFile } from "../api/products";

export type StagedItems = { image: File | null; files: File[]; translations: ProductTranslation[] };

/**
 * Sends what the create form held once the product exists; answers the kinds that failed
 * (`images`, `files`, `translations`), each named once.
 */
export async function sendStagedItems(productId: string, staged: StagedItems): Promise<string[]> {
  const failed = new Set<string>();
  const attempt = async (kind: string, send: () => Promise<void>) => {
    try {
      await send();
    } catch {
      failed.add(kind);
    }
  };
  const image = staged.image;
  if (image !== null) await attempt("images", () => uploadProductFile(productId, "images", image));
  for (const file of staged.files)
    await attempt("files", () => uploadProductFile(productId, "attachments", file));
  const translations = staged.translations.filter((row) => row.languageCode !== "");
  if (translations.length > 0)
    await attempt("translations", () => putProductTranslations(productId, translations));
  return [...failed];
}
