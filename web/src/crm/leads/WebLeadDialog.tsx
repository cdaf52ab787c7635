import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useToast } from "../../foundation/ui/ToastProvider";
import { webLeadTokenQuery } from "../api/leads";
import { webLeadSnippet } from "../model/webLeadSnippet";

export type WebLeadDialogProps = { onClose: () => void };

/**
 * "Web-to-lead form": the public endpoint and a form to paste into a website. The endpoint is
 * the service's own address, which a website can reach also when this page runs in the desktop app.
 */
export function WebLeadDialog({ onClose }: WebLeadDialogProps) {
  const { t } = useTranslation();
  const toast = useToast();
  const token = useQuery(webLeadTokenQuery());
  const endpoint = token.data ? toServiceUrl(token.data.url) : null;
  const snippet = endpoint ? webLeadSnippet(endpoint) : "";

  const copy = async (text: string) => {
    try {
      await navigator.clipboard.writeText(text);
      toast.success(t("label.copied", "Copied"));
    } catch {
      toast.error(t("message.copy_failed", "Could not copy — select the text and copy it yourself."));
    }
  };

  return (
    <Modal
      show
      onHide={onClose}
      size="lg"
      title={t("label.web_to_lead_form", "Web-to-lead form")}
      footer={
        <Button variant="secondary" onClick={onClose}>
          {t("label.close", "Close")}
        </Button>
      }
    >
      {token.isError ? (
        <Alert tone="error">{token.error.message}</Alert>
      ) : !token.data ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : endpoint === null ? (
        <Alert tone="error">
          {t("message.web_lead_endpoint_unusable", "The service named an endpoint this page cannot use.")}
        </Alert>
      ) : (
        <>
          <p>
            {t(
              "label.web_to_lead_intro",
              "Paste this form into any landing page or website. Submissions arrive here as leads (source: web) — repeat submissions merge into the existing lead, and existing customers are recognized and skipped.",
            )}
          </p>
          <FormField label={t("label.endpoint", "Endpoint")}>
            <Input
              readOnly
              value={endpoint}
              suffix={
                <button
                  type="button"
                  className="btn btn-outline-secondary"
                  aria-label={t("label.copy_endpoint", "Copy endpoint")}
                  onClick={() => void copy(endpoint)}
                >
                  <i className="fas fa-copy" aria-hidden="true" />
                </button>
              }
            />
          </FormField>
          <FormField className="mt-3" label={t("label.form_snippet", "Form snippet")}>
            <Textarea readOnly rows={9} className="font-monospace small" value={snippet} />
          </FormField>
          <Button className="mt-2" variant="secondary" size="sm" onClick={() => void copy(snippet)}>
            {t("label.copy_snippet", "Copy snippet")}
          </Button>
          <p className="form-text mt-3">
            {t(
              "label.web_to_lead_honeypot",
              'The hidden "website" field is a bot trap — keep it in the form, invisible to visitors.',
            )}
          </p>
        </>
      )}
    </Modal>
  );
}
