import type { ZodType } from "zod";

/** The hits of a search answer that match the schema; the others are left out. */
export function readHits<T>(hits: unknown[], schema: ZodType<T>): T[] {
  return hits.flatMap((hit) => {
    const parsed = schema.safeParse(hit);
    return parsed.success ? [parsed.data] : [];
  });
}
