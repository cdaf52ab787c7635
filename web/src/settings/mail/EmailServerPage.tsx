import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FormSaveBar } from "../../foundation/forms/FormSaveBar";
import { usePressSave } from "../../foundation/forms/usePressSave";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { mailServerQuery, useSaveMailServer } from "../api/mail";

const providers = [
  { value: "custom", labelKey: "label.custom_smtp", label: "Custom SMTP" },
  { value: "googleGmail", labelKey: "label.google_gmail_oauth", label: "Google Gmail (OAuth)" },
  { value: "msOutlook", labelKey: "label.microsoft_outlook_oauth", label: "Microsoft Outlook (OAuth)" },
];
const encryptions = [
  ["", "None"],
  ["tls", "TLS"],
  ["ssl", "SSL"],
  ["starttls", "STARTTLS"],
] as const;
const authModes = [
  ["", "Default"],
  ["plain", "Plain"],
  ["login", "Login"],
  ["cram-md5", "CRAM-MD5"],
] as const;

const textOf = (value: unknown) =>
  typeof value === "string" || typeof value === "number" ? String(value) : "";

/** How the company's e-mail leaves: its own SMTP server or an OAuth mail provider, and the sender address. */
export function EmailServerPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.email_server", { defaultValue: "Email server" }));
  const loaded = useQuery(mailServerQuery());
  const save = useSaveMailServer();
  const [edits, setEdits] = useState<Record<string, unknown>>({});
  const changes = useUnsavedChanges();

  const server: Record<string, unknown> | null = loaded.data
    ? { ...loaded.data.server, mailServerPassword: "", ...edits }
    : null;
  const saving = usePressSave(
    async () => {
      if (server !== null) await save.mutateAsync(server);
    },
    () => {
      changes.saved();
      setEdits((current) => ({ ...current, mailServerPassword: "" }));
    },
  );

  if (loaded.error) return <Alert tone="error">{loaded.error.message}</Alert>;
  if (!loaded.data || server === null) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;

  const set = (key: string, value: unknown) => {
    setEdits((current) => ({ ...current, [key]: value }));
    changes.changed();
  };
  const provider = textOf(server.mailServerProvider) || "custom";
  const ownAddress = server.senderUseOwnAddress === true;
  const text = (key: string, label: string, labelKey: string, extra: Record<string, unknown> = {}) => (
    <FormField className="col-md-6" label={t(labelKey, { defaultValue: label })}>
      <Input
        value={textOf(server[key])}
        autoComplete="off"
        onChange={(event) => set(key, event.target.value)}
        {...extra}
      />
    </FormField>
  );

  return (
    <>
      <FormSaveBar
        form={saving}
        placement="header"
        pendingLabel={t("label.saving", { defaultValue: "Saving…" })}
        savedText={t("label.email_server_settings_saved", { defaultValue: "Email server settings saved." })}
        failedText={saving.error?.message || undefined}
      />
      <div className="row g-3">
        <div className="col-lg-6">
          <FormSection tile title={t("label.mail_server", { defaultValue: "Mail server" })}>
            <FormField label={t("label.provider", { defaultValue: "Provider" })}>
              <select
                className="form-select"
                value={provider}
                onChange={(event) => set("mailServerProvider", event.target.value)}
              >
                {providers.map((choice) => (
                  <option key={choice.value} value={choice.value}>
                    {t(choice.labelKey, { defaultValue: choice.label })}
                  </option>
                ))}
              </select>
            </FormField>
            <Switch
              className="my-3"
              label={t("label.custom_server_enabled", { defaultValue: "Custom server enabled" })}
              checked={server.mailServerIsEnabled === true}
              onChange={(event) => set("mailServerIsEnabled", event.target.checked)}
            />
            {provider !== "custom" ? (
              <Alert tone="info">
                {t("label.oauth_connections_managed_via", {
                  defaultValue: "OAuth connections (Gmail / Outlook) are managed via",
                })}{" "}
                <strong>
                  {t("label.settings_integration_connectors", {
                    defaultValue: "Settings → Integration Connectors",
                  })}
                </strong>
                {t("label.switch_to_custom_smtp", {
                  defaultValue: ". Switch to Custom SMTP to enter manual server credentials.",
                })}
              </Alert>
            ) : (
              <div className="row g-3">
                {text("mailServerHost", "Host", "label.host")}
                {text("mailServerPort", "Port", "label.port", { inputMode: "numeric" })}
                {text("mailServerUsername", "Username", "label.username")}
                <FormField
                  className="col-md-6"
                  label={
                    t("label.password", { defaultValue: "Password" }) +
                    (loaded.data.hasPassword
                      ? t("label.leave_blank_to_keep_current", {
                          defaultValue: " (leave blank to keep current)",
                        })
                      : "")
                  }
                >
                  <Input
                    type="password"
                    autoComplete="new-password"
                    value={textOf(server.mailServerPassword)}
                    onChange={(event) => set("mailServerPassword", event.target.value)}
                  />
                </FormField>
                <FormField className="col-md-6" label={t("label.encryption", { defaultValue: "Encryption" })}>
                  <select
                    className="form-select"
                    value={textOf(server.mailServerEncryption)}
                    onChange={(event) => set("mailServerEncryption", event.target.value)}
                  >
                    {encryptions.map(([value, label]) => (
                      <option key={value} value={value}>
                        {value === "" ? t("label.none", { defaultValue: label }) : label}
                      </option>
                    ))}
                  </select>
                </FormField>
                <FormField className="col-md-6" label={t("label.auth_mode", { defaultValue: "Auth mode" })}>
                  <select
                    className="form-select"
                    value={textOf(server.mailServerAuthMode)}
                    onChange={(event) => set("mailServerAuthMode", event.target.value)}
                  >
                    {authModes.map(([value, label]) => (
                      <option key={value} value={value}>
                        {value === "" ? t("label.default", { defaultValue: label }) : label}
                      </option>
                    ))}
                  </select>
                </FormField>
                {text("mailServerTransport", "Transport", "label.transport")}
              </div>
            )}
          </FormSection>
        </div>
        <div className="col-lg-6">
          <FormSection tile title={t("label.sender_email", { defaultValue: "Sender email address" })}>
            {ownAddress ? (
              <>
                <Alert tone="warning">
                  {t("paragraph.email_own_warning_short", {
                    ns: "paragraph",
                    keySeparator: false,
                    defaultValue:
                      "You are sending from your own address. We cannot guarantee delivery — mail may be rejected or marked as spam unless your domain authorizes us to send for it.",
                  })}
                </Alert>
                <p className="small">
                  {t("paragraph.email_own_senders_hint", {
                    ns: "paragraph",
                    keySeparator: false,
                    defaultValue:
                      "Your sending addresses are managed under Email senders. Each one must be confirmed before it can be used.",
                  })}
                </p>
                <p className="small">
                  {t("paragraph.email_own_replies_hint", {
                    ns: "paragraph",
                    keySeparator: false,
                    defaultValue:
                      "Replies go to the reply-to address on each sender, so they arrive in your own inbox rather than the in-app mailbox.",
                  })}
                </p>
              </>
            ) : (
              <>
                <p>
                  {t("label.sender_email", { defaultValue: "Sender email address" })}:{" "}
                  <strong>{loaded.data.mailboxEmail || "—"}</strong>
                </p>
                <p className="small text-muted">
                  {t("paragraph.mailbox_sender_explained", {
                    ns: "paragraph",
                    keySeparator: false,
                    defaultValue:
                      "Invoices and other documents are sent from this address, because sending from your own address would need your domain to authorize us. Replies to it arrive in your Mailbox.",
                  })}
                </p>
              </>
            )}
            <Switch
              label={t("label.use_own_address_as_sender", { defaultValue: "Use own address as sender" })}
              checked={ownAddress}
              onChange={(event) => set("senderUseOwnAddress", event.target.checked)}
            />
            <Switch
              label={t("label.allow_multiple_senders", { defaultValue: "Allow multiple senders" })}
              checked={server.senderUseMultipleSenders === true}
              onChange={(event) => set("senderUseMultipleSenders", event.target.checked)}
            />
          </FormSection>
        </div>
      </div>
    </>
  );
}
