import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput } from "../../foundation/ui/Input";
import { Select } from "../../foundation/ui/Select";
import { useSaveAccountSettings, type SettingsSide, type SideSettings } from "../api/accountSettings";
import { emptyAsNull, numberOrNull } from "../model/documentDefaults";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type SideSettingsFormProps = { accountId: string; side: SettingsSide; answer: SideSettings };

type Rate = {
  key: number;
  accountContactId: string;
  hourlyRateProfit: string;
  hourlyRateCost: string;
  weeklyCapacity: string;
};

/** The defaults of one side of an account, with project rates on the customer side. */
export function SideSettingsForm({ accountId, side, answer }: SideSettingsFormProps) {
  const { t } = useTranslation();
  const save = useSaveAccountSettings(accountId, side);
  const { options } = answer;
  const [form, setForm] = useState(answer.accountLevel);
  const [rates, setRates] = useState<Rate[]>(() =>
    answer.projectRates.map((rate, index) => ({ ...rate, key: index })),
  );
  const [note, setNote] = useState<{ tone: "success" | "error"; text: string } | null>(null);
  const set = (patch: Partial<typeof form>) => setForm((current) => ({ ...current, ...patch }));
  const customer = side === "customer";
  const currencyOptions = Object.entries(options.currencies).map(([code, name]) => ({
    value: code,
    label: `${code} — ${name}`,
  }));
  const ledgerField = customer ? "saleLedgerAccountId" : "purchaseLedgerAccountId";

  const submit = () => {
    setNote(null);
    const body: Record<string, unknown> = {
      currencyCode: emptyAsNull(form.currencyCode),
      languageCode: emptyAsNull(form.languageCode),
      priceListId: emptyAsNull(form.priceListId),
      taxCodeId: emptyAsNull(form.taxCodeId),
    };
    if (customer) {
      body.saleLedgerAccountId = emptyAsNull(form.saleLedgerAccountId);
      body.projectRates = rates
        .filter((rate) => rate.accountContactId !== "")
        .map((rate) => ({
          accountContactId: rate.accountContactId,
          hourlyRateProfit: numberOrNull(rate.hourlyRateProfit),
          hourlyRateCost: numberOrNull(rate.hourlyRateCost),
          weeklyCapacity: numberOrNull(rate.weeklyCapacity),
        }));
    } else {
      body.purchaseLedgerAccountId = emptyAsNull(form.purchaseLedgerAccountId);
      body.paymentMethod = emptyAsNull(form.paymentMethod);
      body.daysExpiry = numberOrNull(form.daysExpiry);
    }
    save.mutate(body, {
      onSuccess: () => setNote({ tone: "success", text: t("label.saved", "Saved.") }),
      onError: (error) => setNote({ tone: "error", text: error.message }),
    });
  };

  const setRate = (key: number, patch: Partial<Rate>) =>
    setRates((current) => current.map((rate) => (rate.key === key ? { ...rate, ...patch } : rate)));

  return (
    <>
      <Card title={customer ? "Customer defaults" : "Supplier defaults"}>
        <div className="row">
          <FormField
            label={t("label.currency", "Currency")}
            tip={customer ? "tooltip.customer_currency_code" : undefined}
            className="col-md-6"
          >
            <Select
              inputId={`settings-${side}-currency`}
              options={currencyOptions}
              value={currencyOptions.find((option) => option.value === form.currencyCode) ?? null}
              onChange={(option) => set({ currencyCode: option?.value ?? "" })}
              placeholder="—"
              menuPortal
            />
          </FormField>
          <FormField label={t("label.language", "Language")} className="col-md-6">
            <NativeSelect
              value={form.languageCode}
              onChange={(languageCode) => set({ languageCode })}
              options={options.languages.map((code) => ({ value: code, label: code }))}
              placeholder="—"
            />
          </FormField>
          <FormField
            label={t("label.price_list", "Price list")}
            tip="tooltip.setting_pricelist"
            className="col-md-6"
          >
            <NativeSelect
              value={form.priceListId}
              onChange={(priceListId) => set({ priceListId })}
              options={options.priceLists.map((list) => ({ value: list.id, label: list.name }))}
              placeholder="—"
            />
          </FormField>
          <FormField label={t("label.default_tax", "Default tax")} className="col-md-6">
            <NativeSelect
              value={form.taxCodeId}
              onChange={(taxCodeId) => set({ taxCodeId })}
              options={options.taxCodes.map((code) => ({ value: code.id, label: code.label }))}
              placeholder="—"
            />
          </FormField>
          <FormField
            label={
              customer
                ? t("label.sale_ledger_account", "Sale ledger account")
                : t("label.purchase_ledger_account", "Purchase ledger account")
            }
            tip={customer ? "tooltip.ledger_account_profit" : "tooltip.ledger_account_cost"}
            className="col-md-6"
          >
            <NativeSelect
              value={form[ledgerField]}
              onChange={(ledger) => set({ [ledgerField]: ledger })}
              options={options.ledgerAccounts.map((ledger) => ({ value: ledger.id, label: ledger.label }))}
              placeholder="—"
            />
          </FormField>
          {!customer && (
            <>
              <FormField label={t("label.payment_method", "Payment method")} className="col-md-6">
                <NativeSelect
                  value={form.paymentMethod}
                  onChange={(paymentMethod) => set({ paymentMethod })}
                  options={options.paymentMethods}
                  placeholder="—"
                />
              </FormField>
              <FormField
                label={t("label.purchase_expires_days", "Purchase expires after (days)")}
                className="col-md-6"
              >
                <NumberInput
                  min={0}
                  value={form.daysExpiry}
                  onChange={(event) => set({ daysExpiry: event.target.value })}
                />
              </FormField>
            </>
          )}
        </div>
      </Card>
      {customer && (
        <Card
          title={t("label.project_rates", "Project rates")}
          actions={
            <Button
              size="sm"
              variant="secondary"
              onClick={() =>
                setRates((current) => [
                  ...current,
                  {
                    key: Math.max(-1, ...current.map((rate) => rate.key)) + 1,
                    accountContactId: "",
                    hourlyRateProfit: "",
                    hourlyRateCost: "",
                    weeklyCapacity: "",
                  },
                ])
              }
            >
              {t("label.add_rate", "+ Add rate")}
            </Button>
          }
        >
          {rates.length === 0 ? (
            <p className="text-muted mb-0">{t("label.no_project_rates", "No project rates.")}</p>
          ) : (
            <table className="table table-sm align-middle mb-0">
              <thead>
                <tr>
                  <th>{t("label.team_member", "Team member")}</th>
                  <th>{t("label.hourly_profit", "Hourly (profit)")}</th>
                  <th>{t("label.hourly_cost", "Hourly (cost)")}</th>
                  <th>{t("label.weekly_capacity", "Weekly capacity")}</th>
                  <th aria-label={t("label.actions", "Actions")} />
                </tr>
              </thead>
              <tbody>
                {rates.map((rate) => {
                  const taken = new Set(
                    rates.filter((other) => other.key !== rate.key).map((other) => other.accountContactId),
                  );
                  return (
                    <tr key={rate.key}>
                      <td>
                        <NativeSelect
                          aria-label={t("label.team_member", "Team member")}
                          value={rate.accountContactId}
                          onChange={(accountContactId) => setRate(rate.key, { accountContactId })}
                          options={options.ownerContacts.filter((owner) => !taken.has(owner.value))}
                        />
                      </td>
                      {(
                        [
                          ["hourlyRateProfit", t("label.hourly_profit", "Hourly (profit)")],
                          ["hourlyRateCost", t("label.hourly_cost", "Hourly (cost)")],
                          ["weeklyCapacity", t("label.weekly_capacity", "Weekly capacity")],
                        ] as const
                      ).map(([field, label]) => (
                        <td key={field}>
                          <AmountInput
                            aria-label={label}
                            inputMode="decimal"
                            value={rate[field]}
                            onChange={(event) => setRate(rate.key, { [field]: event.target.value })}
                          />
                        </td>
                      ))}
                      <td>
                        <Button
                          variant="ghost"
                          size="sm"
                          aria-label={t("label.remove", "Remove")}
                          onClick={() =>
                            setRates((current) => current.filter((other) => other.key !== rate.key))
                          }
                        >
                          ×
                        </Button>
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          )}
        </Card>
      )}
      <div className="d-flex gap-2 align-items-center justify-content-end">
        {note !== null && (
          <span className={note.tone === "error" ? "text-danger" : "text-success"} role="status">
            {note.text}
          </span>
        )}
        <Button onClick={submit} disabled={save.isPending}>
          {save.isPending ? "Saving…" : "Save settings"}
        </Button>
      </div>
    </>
  );
}
