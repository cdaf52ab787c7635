import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { apiFetch } from "../../foundation/api/apiFetch";

const nextNumberSchema = z.object({ documentNumber: z.string().min(1) });

/** The next free number of a type (of one sequence when given); null when the service has none. */
export async function fetchNextNumber(documentType: string, sequenceId?: string): Promise<string | null> {
  const query = new URLSearchParams({ documentType });
  if (sequenceId) query.set("sequenceId", sequenceId);
  try {
    const response = await apiFetch(`/api/v1/documents/next-number?${query.toString()}`);
    if (!response.ok) return null;
    const parsed = nextNumberSchema.safeParse(await response.json().catch(() => null));
    return parsed.success ? parsed.data.documentNumber : null;
  } catch {
    return null;
  }
}

export function provisionalNumberQuery(documentType: string) {
  return queryOptions({
    queryKey: ["document-next-number", documentType] as const,
    queryFn: () => fetchNextNumber(documentType),
  });
}
