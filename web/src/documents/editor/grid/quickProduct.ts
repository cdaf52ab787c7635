import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { sendJson } from "../../../foundation/api/json";

export type QuickProductFields = {
  name: string;
  articleCode: string;
  price: string;
  unitId: string;
  taxCodeId: string;
  hsnCode: string;
  description: string;
};

type TaxCodeRef = { id: string; code?: string | null };

const blankToNull = (text: string) => (text.trim() === "" ? null : text.trim());

/** The new product's body: the side's price and its tax code by code, empty texts as null. */
export function quickProductBody(
  fields: QuickProductFields,
  isPurchase: boolean,
  taxCodes: readonly TaxCodeRef[],
) {
  const price = fields.price.trim() === "" ? null : Number(fields.price);
  const taxCode = taxCodes.find((code) => code.id === fields.taxCodeId)?.code ?? null;
  return {
    name: fields.name.trim(),
    articleCode: blankToNull(fields.articleCode),
    hsnCode: blankToNull(fields.hsnCode),
    description: blankToNull(fields.description),
    unitId: fields.unitId === "" ? null : fields.unitId,
    ...(isPurchase
      ? { purchasePrice: Number.isFinite(price) ? price : null, purchaseTaxCode: taxCode }
      : { salePrice: Number.isFinite(price) ? price : null, saleTaxCode: taxCode }),
  };
}

/** A refused product: the service's message and, for a 422, its errors by field. */
export class ProductRefusedError extends Error {
  override readonly name = "ProductRefusedError";
  constructor(
    message: string,
    readonly fieldErrors: Record<string, string>,
  ) {
    super(message);
  }
}

function fieldErrorsOf(body: unknown): Record<string, string> {
  const parsed = z
    .object({ errors: z.record(z.string(), z.union([z.string(), z.array(z.string())])) })
    .safeParse(body);
  if (!parsed.success) return {};
  return Object.fromEntries(
    Object.entries(parsed.data.errors).map(([field, value]) => [
      field,
      Array.isArray(value) ? value.join(" ") : value,
    ]),
  );
}

/** Creates a product and answers its id. */
export async function createProduct(body: ReturnType<typeof quickProductBody>): Promise<{ id: string }> {
  const response = await sendJson("POST", "/api/v1/products", body);
  if (!response.ok) {
    const error = await readApiError(response.clone(), "Could not create the product. Please try again.");
    const answer: unknown = await response.json().catch(() => null);
    throw new ProductRefusedError(error.message, response.status === 422 ? fieldErrorsOf(answer) : {});
  }
  const created = z.object({ id: z.union([z.string(), z.number()]) }).parse(await response.json());
  return { id: String(created.id) };
}
