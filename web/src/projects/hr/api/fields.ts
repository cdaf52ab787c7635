import { z } from "zod";

/** An id as the service sends it, number or text, kept as text. */
export const idField = z.union([z.number(), z.string()]).transform(String);

export const nullableId = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined || value === "" ? null : String(value)));

export const nullableText = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

/** An amount or quantity sent as a number or a decimal text, kept as text. */
export const decimalText = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));

export const amountText = decimalText.transform((value) => value ?? "0");

/** A path segment of an id. */
export const segment = (id: string) => encodeURIComponent(id);
