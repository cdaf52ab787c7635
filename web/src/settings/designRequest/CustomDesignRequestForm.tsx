import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { createHelpdeskTicket, helpdeskFormOptionsQuery } from "../api/helpdesk";
import {
  canSendDesignRequest,
  customDesignDocumentTypes,
  designRequestTicket,
  type CustomDesignRequest,
} from "./customDesignRequest";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

/** E-mail and name stay null until typed, so that the service's prefill fills them meanwhile. */
type Draft = Omit<CustomDesignRequest, "email" | "name"> & { email: string | null; name: string | null };

const emptyDraft: Draft = { documentType: "", needs: "", branding: "", email: null, name: null };

/** Asks the design team for a document design made to the company's brand. */
export function CustomDesignRequestForm() {
  const { t } = useTranslation();
  const prefill = useQuery(helpdeskFormOptionsQuery());
  const [draft, setDraft] = useState(emptyDraft);
  const send = useGuardedMutation({ mutationFn: createHelpdeskTicket });
  const set = (field: keyof CustomDesignRequest, value: string) =>
    setDraft((current) => ({ ...current, [field]: value }));
  const request: CustomDesignRequest = {
    ...draft,
    email: draft.email || (prefill.data?.prefillEmail ?? ""),
    name: draft.name || (prefill.data?.prefillName ?? ""),
  };

  if (send.isSuccess) {
    return (
      <Alert tone="success">
        {t("label.custom_design_request_sent", {
          defaultValue: "Thanks — your request has been sent. Our design team will get back to you by email.",
        })}
      </Alert>
    );
  }
  const documentTypes = customDesignDocumentTypes.map((type) => ({
    value: type.value,
    label: t(`label.custom_design_document_${type.value}`, { defaultValue: type.label }),
  }));
  const submit = () => {
    const label = documentTypes.find((type) => type.value === request.documentType)?.label ?? null;
    send.mutate(designRequestTicket(request, label));
  };
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        if (canSendDesignRequest(request) && !send.isPending) submit();
      }}
    >
      {send.isError && (
        <Alert tone="error">
          {t("label.custom_design_request_error", {
            defaultValue: "Could not send your request. Please try again.",
          })}
        </Alert>
      )}
      <FormField label={t("label.which_document", { defaultValue: "Which document?" })}>
        <NativeSelect
          value={request.documentType}
          options={documentTypes}
          placeholder={t("label.select_placeholder", { defaultValue: "— select —" })}
          onChange={(value) => set("documentType", value)}
        />
      </FormField>
      <FormField label={t("label.what_do_you_need", { defaultValue: "What do you need?" })} required>
        <Textarea
          rows={5}
          required
          placeholder={t("label.custom_design_needs_placeholder", {
            defaultValue: "Describe the layout, sections and any must-haves…",
          })}
          value={request.needs}
          onChange={(event) => set("needs", event.target.value)}
        />
      </FormField>
      <FormField label={t("label.brand_guidelines", { defaultValue: "Brand colors / fonts / references" })}>
        <Textarea
          rows={3}
          placeholder={t("label.brand_guidelines_placeholder", {
            defaultValue: "Links to brand guidelines, colors, fonts, or a design you like…",
          })}
          value={request.branding}
          onChange={(event) => set("branding", event.target.value)}
        />
      </FormField>
      <FormField label={t("label.your_email", { defaultValue: "Your email" })} required>
        <Input
          type="email"
          required
          value={request.email}
          onChange={(event) => set("email", event.target.value)}
        />
      </FormField>
      <FormField label={t("label.your_name", { defaultValue: "Your name" })}>
        <Input value={request.name} onChange={(event) => set("name", event.target.value)} />
      </FormField>
      <button
        type="submit"
        className="btn btn-primary"
        disabled={!canSendDesignRequest(request) || send.isPending}
      >
        {send.isPending
          ? t("label.sending", { defaultValue: "Sending…" })
          : t("label.send_request", { defaultValue: "Send request" })}
      </button>
    </form>
  );
}
