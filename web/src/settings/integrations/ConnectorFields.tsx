import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import {
  connectionKeys,
  secretKeys,
  visibleSettingFields,
  type ConnectorShape,
} from "../model/connectorForm";

const textOf = (value: unknown) =>
  typeof value === "string" || typeof value === "number" ? String(value) : "";

function connectionLabel(type: string, key: string): [string, string] {
  if (type === "pipedrive" && key === "apiUrl")
    return ["label.pipedrive_company_domain", "Company domain (yourcompany.pipedrive.com)"];
  if (type === "pipedrive" && key === "apiKey")
    return ["label.pipedrive_api_token", "API token (Personal preferences → API)"];
  if (type === "stripe_terminal" && key === "apiKey")
    return ["label.stripe_secret_key", "Secret key (sk_live_…, or sk_test_… for the simulated reader)"];
  if (type === "stripe_terminal" && key === "apiSecret")
    return [
      "label.stripe_webhook_secret",
      "Webhook signing secret (optional — makes the point of sale faster)",
    ];
  const labels: Record<string, [string, string]> = {
    apiUrl: ["label.api_url", "API URL"],
    apiKey: ["label.api_key", "API Key"],
    apiSecret: ["label.api_secret", "API Secret"],
    apiUsername: ["label.username", "Username"],
    apiPassword: ["label.password", "Password"],
  };
  return labels[key] ?? ["", key];
}

type ConnectionProps = {
  type: string;
  config: Record<string, unknown>;
  storedSecrets: string[];
  onChange: (key: string, value: unknown) => void;
};

/** The connection fields the connector's record holds; secrets are write-only. */
export function ConnectionFields({ type, config, storedSecrets, onChange }: ConnectionProps) {
  const { t } = useTranslation();
  return (
    <div className="row g-3 mb-3">
      {connectionKeys
        .filter((key) => Object.hasOwn(config, key))
        .map((key) => {
          const [labelKey, label] = connectionLabel(type, key);
          const secret = secretKeys.includes(key);
          const stored = secret && storedSecrets.includes(key);
          return (
            <FormField
              key={key}
              className="col-12"
              label={t(labelKey, { defaultValue: label })}
              help={
                stored
                  ? t("label.secret_stored_keep", {
                      defaultValue: "A value is stored; leave blank to keep it.",
                    })
                  : undefined
              }
            >
              <Input
                type={secret ? "password" : "text"}
                autoComplete={secret ? "new-password" : "off"}
                value={textOf(config[key])}
                onChange={(event) => onChange(key, event.target.value)}
              />
            </FormField>
          );
        })}
    </div>
  );
}

const webhookLabels: Record<string, [string, string]> = {
  wooCommerceWebhook: ["label.woocommerce_webhook_url", "WooCommerce webhook URL"],
  hubspotWebhook: ["label.hubspot_webhook_url", "Hubspot webhook URL"],
  jiraWebhook: ["label.jira_webhook_url", "Jira webhook URL"],
  calendarWebhook: ["label.calendar_webhook_url", "Calendar webhook URL"],
  quickbooksApiUrl: ["label.quickbooks_redirect_uri", "Quickbooks redirect URI"],
  cardTerminalWebhook: [
    "label.card_terminal_webhook",
    "Webhook URL — add it in Stripe under Developers → Webhooks, for payment_intent.* and terminal.reader.* events",
  ],
};

/** The read-only addresses the outside service must call. */
export function WebhookFields({ keys, config }: { keys: string[]; config: Record<string, unknown> }) {
  const { t } = useTranslation();
  return (
    <div className="row g-3">
      {keys.map((key) => {
        const [labelKey, label] = webhookLabels[key] ?? ["", key];
        return (
          <FormField key={key} className="col-12" label={t(labelKey, { defaultValue: label })}>
            <Input value={textOf(config[key])} readOnly className="font-monospace" />
          </FormField>
        );
      })}
    </div>
  );
}

type SettingsProps = {
  connector: Pick<ConnectorShape, "config" | "options">;
  taxWord: string;
  onChange: (key: string, value: unknown) => void;
};

/** The connector's own settings, shown by the keys its record holds. */
export function SettingsFields({ connector, taxWord, onChange }: SettingsProps) {
  const { t } = useTranslation();
  const { config, options } = connector;
  return (
    <div className="row g-3">
      {visibleSettingFields(connector).map((field, index) => {
        const label = field.taxWordSuffix
          ? `${taxWord}${field.taxWordSuffix}`
          : t(field.labelKey, { defaultValue: field.label });
        const value = config[field.key];
        const id = `connector-${field.key}-${String(index)}`;
        if (field.control === "switch")
          return (
            <div key={id} className="col-12">
              <Switch
                id={id}
                label={label}
                checked={value === true}
                onChange={(event) => onChange(field.key, event.target.checked)}
              />
            </div>
          );
        if (field.control === "select")
          return (
            <FormField key={id} className="col-12" label={label} htmlFor={id}>
              <select
                id={id}
                className="form-select"
                value={textOf(value)}
                onChange={(event) => onChange(field.key, event.target.value)}
              >
                <option value="">{t("label.select_dash", { defaultValue: "— Select —" })}</option>
                {(options[field.list ?? ""] ?? []).map((choice) => (
                  <option key={choice.value} value={choice.value}>
                    {choice.label}
                  </option>
                ))}
              </select>
            </FormField>
          );
        if (field.control === "checklist") {
          const ticked = Array.isArray(value) ? value.map(String) : [];
          return (
            <fieldset key={id} className="col-12">
              <legend className="form-label fs-6">{label}</legend>
              {(options[field.list ?? ""] ?? []).map((choice) => (
                <label key={choice.value} className="form-check form-check-inline">
                  <input
                    type="checkbox"
                    className="form-check-input"
                    checked={ticked.includes(choice.value)}
                    onChange={(event) =>
                      onChange(
                        field.key,
                        event.target.checked
                          ? [...ticked, choice.value]
                          : ticked.filter((entry) => entry !== choice.value),
                      )
                    }
                  />
                  <span className="form-check-label">{choice.label}</span>
                </label>
              ))}
            </fieldset>
          );
        }
        return (
          <FormField key={id} className="col-12" label={label} htmlFor={id}>
            <Input
              id={id}
              value={textOf(value)}
              readOnly={field.control === "readonly"}
              autoComplete="off"
              onChange={(event) => onChange(field.key, event.target.value)}
            />
          </FormField>
        );
      })}
    </div>
  );
}
