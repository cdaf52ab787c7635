import { ApiRequestError } from "../../foundation/api/apiError";
import { RecordNotFound } from "../../foundation/navigation/RecordNotFound";
import { Alert } from "../../foundation/ui/Badge";

export type SettingsLoadErrorProps = { error: Error; record: string; backTo: string };

/** A failed read of an edit page: "not found" for a 404, else the service's message. */
export function SettingsLoadError({ error, record, backTo }: SettingsLoadErrorProps) {
  if (error instanceof ApiRequestError && error.status === 404)
    return <RecordNotFound record={record} backTo={backTo} />;
  return <Alert tone="error">{error.message}</Alert>;
}
