import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../foundation/api/apiError";
import { getJson, sendJson } from "../../foundation/api/json";

const formOptionsSchema = z.object({
  prefillEmail: z.string().nullish(),
  prefillName: z.string().nullish(),
});

export const helpdeskFormOptionsQuery = () =>
  queryOptions({
    queryKey: ["helpdesk-form-options"],
    queryFn: () => getJson("/api/v1/helpdesk/form-options", formOptionsSchema),
  });

export async function createHelpdeskTicket(ticket: Record<string, unknown>): Promise<void> {
  const response = await sendJson("POST", "/api/v1/helpdesk/tickets", ticket);
  if (!response.ok) throw await readApiError(response);
}
