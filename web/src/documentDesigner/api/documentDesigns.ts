import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson, parseAnswer, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { designerDataSchema, documentDesignListSchema } from "../model/designSchemas";
import type { DesignerData, DocumentDesign } from "../model/designFormat";

export const documentDesignKeys = {
  all: ["document-designs"] as const,
  editorConfig: (designId: string) => ["document-design-editor-config", designId] as const,
};

const base = "/api/v1/document-designs";

export const documentDesignsQuery = () =>
  queryOptions({
    queryKey: documentDesignKeys.all,
    queryFn: async () => (await getJson(base, documentDesignListSchema)).layouts as DocumentDesign[],
  });

/** One design's editor data; never kept, since the designer changes it as soon as it opens. */
export const documentDesignEditorConfigQuery = (designId: string) =>
  queryOptions({
    queryKey: documentDesignKeys.editorConfig(designId),
    queryFn: async () =>
      (await getJson(
        `${base}/${encodeURIComponent(designId)}/editor-config`,
        designerDataSchema,
      )) as unknown as DesignerData,
    staleTime: 0,
    gcTime: 0,
  });

const createdSchema = z.object({ id: z.union([z.string(), z.number()]) });

async function createDocumentDesign(name: string): Promise<z.infer<typeof createdSchema>> {
  const form = new FormData();
  form.set("name", name);
  const response = await apiFetch(base, { method: "POST", body: form });
  if (!response.ok) throw await readApiError(response);
  return parseAnswer(createdSchema, await response.json().catch(() => undefined), response.status);
}

export function useCreateDocumentDesign() {
  return useInvalidatingMutation({
    mutationFn: createDocumentDesign,
    invalidates: () => [documentDesignKeys.all],
  });
}

/** A request on one design whose answer only says whether it worked. */
function useDesignAction(method: "POST" | "DELETE", action: string) {
  return useInvalidatingMutation({
    mutationFn: async (designId: string | number) => {
      const path = `${base}/${encodeURIComponent(String(designId))}${action}`;
      const response = await sendJson(method, path);
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [documentDesignKeys.all],
  });
}

export const useDuplicateDocumentDesign = () => useDesignAction("POST", "/duplicate");
export const useSetDefaultDocumentDesign = () => useDesignAction("POST", "/set-default");
export const useDeleteDocumentDesign = () => useDesignAction("DELETE", "");
