import { z } from "zod";
import type { DesignerData, DocumentDesign } from "./designFormat";

/*
 * Lenient schemas: the service owns these records and adds fields over time, so unknown keys are
 * kept (and saved back) and odd values of optional fields fall back rather than fail the load.
 */
const textMap = z.record(
  z.string(),
  z.unknown().transform((value) => (value == null ? "" : String(value))),
);

export const documentDesignStateSchema = z.looseObject({
  design: z.looseObject({ template: z.unknown().optional() }).catch({ template: {} }),
});

export const designerDataSchema = z.looseObject({
  document_design: documentDesignStateSchema,
  designDefault: documentDesignStateSchema.optional().catch(undefined),
  labels: textMap.catch({}),
  placeholders: textMap.catch({}),
  documentTypes: z.record(z.string(), z.looseObject({})).optional().catch(undefined),
  blocks: z.array(z.string()).optional().catch(undefined),
  documentData: z.looseObject({}).nullable().optional().catch(null),
});

export function parseDesignerData(value: unknown): DesignerData {
  return designerDataSchema.parse(value) as unknown as DesignerData;
}

export const documentDesignSchema = z.looseObject({
  id: z.union([z.string(), z.number()]),
  name: z.string().catch(""),
  isDefault: z.boolean().optional().catch(false),
  isSystem: z.boolean().optional().catch(false),
  createdBy: z.string().nullable().optional(),
  createdOn: z.string().nullable().optional(),
  modifiedOn: z.string().nullable().optional(),
});

export const documentDesignListSchema = z.looseObject({ layouts: z.array(documentDesignSchema).catch([]) });

export function parseDocumentDesignList(value: unknown): DocumentDesign[] {
  return documentDesignListSchema.parse(value).layouts as DocumentDesign[];
}
