import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { fieldText, hostingRegionLabel } from "../model/companySettingsValues";
import { SettingsNumber } from "./SettingsNumber";
import { SettingsSelect } from "./SettingsSelect";
import { SettingsSwitch } from "./SettingsSwitch";
import type { SettingsSectionProps } from "./settingsFormTypes";

export type FinanceSectionProps = SettingsSectionProps & { onChangeRegime: () => void };

/** Tax regime, data residency, currency and payment, ledger, VAT return, e-invoicing, pricing, calculation, projects, matching. */
export function FinanceSection({ settings, values, onChange, onChangeRegime }: FinanceSectionProps) {
  const { t } = useTranslation();
  const field = { values, onChange };
  const options = (name: string) => settings.options[name] ?? [];
  const labelOf = (name: string, value: unknown) =>
    options(name).find((choice) => choice.value === fieldText(value))?.label ?? fieldText(value);
  const isGerman = settings.countryCode === "DE";
  const currencyNote = [
    t("label.base_currency_note", {
      defaultValue: "The base currency is what your books and reports are kept in.",
    }),
    settings.baseCurrencyLocked
      ? t("label.base_currency_locked", {
          defaultValue: " It is locked because financial entries exist and can no longer be changed.",
        })
      : t("label.base_currency_locks", {
          defaultValue: " It locks permanently once the first financial entry is posted.",
        }),
    " ",
    t("label.default_payment_method_note", {
      defaultValue:
        "The default payment method is used for payments created automatically when an invoice is finalized; customers and suppliers can override it individually.",
    }),
  ].join("");

  return (
    <div className="row g-3">
      <div className="col-lg-6">
        <FormSection tile title={t("label.tax_regime", { defaultValue: "Tax regime" })}>
          <p className="small text-muted">
            {t("label.tax_regime_note", {
              defaultValue:
                "Determines tax terminology (VAT vs GST) and which company identifiers apply (e.g. Chamber of Commerce for EU, CIN for India). Set automatically from your country at registration. ",
            })}
            <strong>
              {t("label.changing_it_re_seeds_your_tax_codes", {
                defaultValue: "Changing it re-seeds your tax codes",
              })}
            </strong>
            {t("label.tax_regime_note_end", {
              defaultValue:
                " for the new country — done through a confirmation step to prevent accidental changes.",
            })}
          </p>
          <FormField label={t("label.tax_regime", { defaultValue: "Tax regime" })}>
            <Input
              readOnly
              value={labelOf("taxRegime", values.taxRegime)}
              suffix={
                <button type="button" className="btn btn-outline-secondary" onClick={onChangeRegime}>
                  {t("label.change", { defaultValue: "Change…" })}
                </button>
              }
            />
          </FormField>
        </FormSection>
        <FormSection tile title={t("label.data_residency", { defaultValue: "Where your data is stored" })}>
          <FormField
            label={t("label.hosting_region", { defaultValue: "Hosting region" })}
            help={t("label.hosting_region_help", {
              defaultValue: "The region your company’s data is stored in. Set by us, not changeable here.",
            })}
          >
            <Input
              readOnly
              value={hostingRegionLabel(
                values.hostingRegion,
                t("label.unknown", { defaultValue: "Unknown" }),
              )}
            />
          </FormField>
        </FormSection>
        <FormSection
          tile
          title={t("label.currency_payment_defaults", { defaultValue: "Currency & payment defaults" })}
        >
          <p className="small text-muted">{currencyNote}</p>
          {settings.baseCurrencyLocked ? (
            <FormField label={t("label.base_currency", { defaultValue: "Base currency" })}>
              <Input readOnly value={labelOf("currencyCode", values.currencyCode)} />
            </FormField>
          ) : (
            <SettingsSelect
              {...field}
              field="currencyCode"
              label={t("label.base_currency", { defaultValue: "Base currency" })}
              emptyLabel=""
              options={options("currencyCode")}
            />
          )}
          <SettingsSelect
            {...field}
            field="defaultPaymentMethod"
            label={t("label.default_payment_method", { defaultValue: "Default payment method" })}
            emptyLabel=""
            options={options("defaultPaymentMethod")}
          />
        </FormSection>
        <FormSection tile title={t("label.ledger_accounts", { defaultValue: "Ledger accounts" })}>
          <SettingsSwitch
            {...field}
            field="showLedgerAccountZeroAmount"
            label={t("label.show_zero_amount_ledger_accounts", {
              defaultValue: "Show zero-amount ledger accounts",
            })}
          />
          <SettingsSwitch
            {...field}
            field="showLedgerAccountCodeNumber"
            label={t("label.show_ledger_account_code", { defaultValue: "Show ledger account code" })}
          />
          {options("ledgerAccountScheme").length > 0 && (
            <SettingsSelect
              {...field}
              field="ledgerAccountScheme"
              label={t("label.ledger_account_scheme", { defaultValue: "Ledger account scheme" })}
              options={options("ledgerAccountScheme")}
            />
          )}
        </FormSection>
        {isGerman && (
          <FormSection tile title={t("label.vat_declaration", { defaultValue: "VAT declaration" })}>
            <SettingsSelect
              {...field}
              field="taxType"
              label={t("label.vat_type", { defaultValue: "VAT type" })}
              options={options("taxType")}
            />
            <SettingsSelect
              {...field}
              field="taxPeriod"
              label={t("label.vat_period", { defaultValue: "VAT period" })}
              options={options("taxPeriod")}
            />
            <FormField label={t("label.vat_authority", { defaultValue: "VAT authority" })}>
              <Input
                value={fieldText(values.taxAuthority)}
                onChange={(event) => onChange("taxAuthority", event.target.value)}
              />
            </FormField>
          </FormSection>
        )}
        <FormSection tile title={t("label.e_invoicing_ubl", { defaultValue: "E-invoicing (UBL)" })}>
          <SettingsSelect
            {...field}
            field="ublProtocol"
            label={t("label.ubl_protocol", { defaultValue: "UBL protocol" })}
            options={options("ublProtocol")}
          />
          <SettingsSwitch
            {...field}
            field="ublIsActive"
            label={t("label.ubl_active", { defaultValue: "UBL active" })}
          />
        </FormSection>
      </div>
      <div className="col-lg-6">
        <FormSection tile title={t("label.pricing_fiscal_year", { defaultValue: "Pricing & fiscal year" })}>
          <SettingsSelect
            {...field}
            field="priceDecimals"
            label={t("label.price_decimals", { defaultValue: "Price decimals" })}
            emptyLabel=""
            options={options("priceDecimals")}
          />
          <SettingsSelect
            {...field}
            field="fiscalYearStart"
            label={t("label.fiscal_year_start_on", { defaultValue: "Fiscal year start on" })}
            options={options("fiscalYearStart")}
          />
          <SettingsSwitch
            {...field}
            field="priceIncludedTax"
            label={t("label.price_including_tax", { defaultValue: "Price incl. {{tax}}" })}
          />
          {values.taxRegime === "vat_eu" && (
            <SettingsSwitch
              {...field}
              field="taxReverseIsEnabled"
              label={t("label.enable_vat_reverse", { defaultValue: "Enable VAT reverse" })}
            />
          )}
        </FormSection>
        <FormSection tile title={t("label.document_calculation", { defaultValue: "Document calculation" })}>
          <p className="small text-muted">
            {t("help.calc_modes_snapshot", {
              defaultValue:
                "These rules are fixed onto each document when it is created. Changing them affects documents created afterwards — existing documents keep the rules they were created with, so their totals never change retroactively.",
            })}
          </p>
          <SettingsSelect
            {...field}
            field="calcLineDiscountScope"
            label={t("label.calc_line_discount_scope", { defaultValue: "Absolute line discount" })}
            options={options("calcLineDiscountScope")}
          />
          <SettingsSelect
            {...field}
            field="calcTaxBasis"
            label={t("label.calc_tax_basis", { defaultValue: "{{tax}} calculation basis" })}
            options={options("calcTaxBasis")}
          />
          <SettingsSwitch
            {...field}
            field="calcShippingTaxable"
            label={t("label.calc_shipping_taxable", { defaultValue: "Tax shipping costs" })}
            note={t("help.calc_shipping_taxable", {
              defaultValue: "Charges shipping at the document rate. Skipped when a document mixes tax rates.",
            })}
          />
          <SettingsSwitch
            {...field}
            field="calcDiscountBeforeTax"
            label={t("label.calc_discount_before_tax", {
              defaultValue: "Document discount reduces the tax base",
            })}
            note={t("help.calc_discount_before_tax", {
              defaultValue:
                "On: the discount is taken before tax is computed. Off: tax is computed first and the discount applies after.",
            })}
          />
        </FormSection>
        <FormSection tile title={t("label.project_defaults", { defaultValue: "Project defaults" })}>
          <SettingsSelect
            {...field}
            field="projectDefaultInvoiceMethod"
            label={t("label.default_project_invoice_method", {
              defaultValue: "Default project invoice method",
            })}
            options={options("projectDefaultInvoiceMethod")}
          />
          <SettingsSelect
            {...field}
            field="projectDefaultBudgetType"
            label={t("label.default_project_budget", { defaultValue: "Default project budget" })}
            options={options("projectDefaultBudgetType")}
          />
          <SettingsNumber
            {...field}
            field="projectDefaultTariffProfit"
            min={0}
            label={t("label.default_profit_rate", { defaultValue: "Default profit rate" })}
          />
          <SettingsNumber
            {...field}
            field="projectDefaultTariffCost"
            min={0}
            label={t("label.default_cost_rate", { defaultValue: "Default cost rate" })}
          />
        </FormSection>
        <FormSection tile title={t("label.three_way_match", { defaultValue: "Three-way match" })}>
          <p className="small text-muted">
            {t("label.p2p_tolerance_hint", {
              defaultValue:
                "How much MORE than the agreed price a supplier may invoice before the match blocks payment. Leave both empty to block every difference. Whichever is more generous applies.",
            })}
          </p>
          <SettingsNumber
            {...field}
            field="p2pPriceToleranceAbsolute"
            min={0}
            label={t("label.p2p_tolerance_absolute", { defaultValue: "Price tolerance — amount per unit" })}
          />
          <SettingsNumber
            {...field}
            field="p2pPriceTolerancePercent"
            min={0}
            label={t("label.p2p_tolerance_percent", { defaultValue: "Price tolerance — percent" })}
          />
        </FormSection>
      </div>
    </div>
  );
}
