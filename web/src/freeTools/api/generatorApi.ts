import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { apiFetch } from "../../foundation/api/apiFetch";
import type { FreeDocumentPayload } from "../generator/generatorModel";

export type FreeDesign = { name: string; preview: string | null };
export type FreeLayoutOption = FreeDesign & { label: string };
export type FreeSample = FreeLayoutOption & {
  icon: string | null;
  lines: Array<Record<string, unknown>>;
  layout: string;
  template: string;
  notes: string;
};
export type FreeGeneratorOptions = {
  templates: FreeDesign[];
  layouts: FreeLayoutOption[];
  samples: FreeSample[];
};

const text = z.string().catch("");
const optionalText = z.string().nullable().catch(null);
const named = z.looseObject({ name: z.string(), preview: optionalText.optional() });

/** The entries of a list that are objects with a text name; anything else in the list is dropped. */
function entriesOf<T>(value: unknown, read: (entry: z.output<typeof named>) => T): T[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((entry) => {
    const parsed = named.safeParse(entry);
    return parsed.success ? [read(parsed.data)] : [];
  });
}

/** Reads the options answer leniently: unusable entries go, a sample without a line list gets none. */
export function readGeneratorOptions(body: unknown): FreeGeneratorOptions {
  const record = (body ?? {}) as Record<string, unknown>;
  const preview = (entry: z.output<typeof named>) => entry.preview ?? null;
  return {
    templates: entriesOf(record.templates, (entry) => ({ name: entry.name, preview: preview(entry) })),
    layouts: entriesOf(record.layouts, (entry) => ({
      name: entry.name,
      label: text.parse(entry.label) || entry.name,
      preview: preview(entry),
    })),
    samples: entriesOf(record.samples, (entry) => ({
      name: entry.name,
      label: text.parse(entry.label) || entry.name,
      preview: preview(entry),
      icon: optionalText.parse(entry.icon ?? null),
      lines: Array.isArray(entry.lines)
        ? entry.lines.filter(
            (line): line is Record<string, unknown> => typeof line === "object" && line !== null,
          )
        : [],
      layout: text.parse(entry.layout ?? ""),
      template: text.parse(entry.template ?? ""),
      notes: text.parse(entry.notes ?? ""),
    })),
  };
}

const noOptions: FreeGeneratorOptions = { templates: [], layouts: [], samples: [] };

export const freeGeneratorKeys = {
  options: () => ["free", "options"] as const,
};

/** The generators' designs; any failure gives empty lists, since the sheet works without them. */
export const freeGeneratorOptionsQuery = () =>
  queryOptions({
    queryKey: freeGeneratorKeys.options(),
    queryFn: async (): Promise<FreeGeneratorOptions> => {
      try {
        const response = await apiFetch("/api/v1/free/options");
        if (!response.ok) return noOptions;
        return readGeneratorOptions(await response.json());
      } catch {
        return noOptions;
      }
    },
    staleTime: Infinity,
    retry: false,
  });

/** The outcome of a preview or PDF call. */
export type FreeDocumentOutcome<T> =
  { kind: "ok"; value: T } | { kind: "failed"; error: string | null } | { kind: "offline" };

async function errorText(response: Response): Promise<string | null> {
  try {
    const body: unknown = await response.json();
    const error = (body as { error?: unknown } | null)?.error;
    return typeof error === "string" ? error : null;
  } catch {
    return null;
  }
}

async function postDocument<T>(
  path: string,
  payload: FreeDocumentPayload,
  headers: Record<string, string>,
  read: (response: Response) => Promise<T>,
): Promise<FreeDocumentOutcome<T>> {
  try {
    const response = await apiFetch(path, {
      method: "POST",
      headers: { "Content-Type": "application/json", ...headers },
      body: JSON.stringify(payload),
    });
    if (!response.ok) return { kind: "failed", error: await errorText(response) };
    return { kind: "ok", value: await read(response) };
  } catch {
    return { kind: "offline" };
  }
}

export const freeDocumentPaths = {
  preview: (documentType: string) => `/api/v1/free/${encodeURIComponent(documentType)}/preview-html`,
  pdf: (documentType: string) => `/api/v1/free/${encodeURIComponent(documentType)}/pdf`,
};

/** The service's rendering of the document as one HTML text. */
export const fetchFreePreview = (documentType: string, payload: FreeDocumentPayload) =>
  postDocument(
    freeDocumentPaths.preview(documentType),
    payload,
    { "X-Requested-With": "XMLHttpRequest" },
    (r) => r.text(),
  );

/** The document's PDF file. */
export const fetchFreePdf = (documentType: string, payload: FreeDocumentPayload) =>
  postDocument(freeDocumentPaths.pdf(documentType), payload, {}, (r) => r.blob());
