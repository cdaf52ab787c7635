import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { getLanguageLabel } from "../../../foundation/i18n/languageLabel";
import { openSafeLink } from "../../../foundation/safety/openSafeLink";
import { safeHref } from "../../../foundation/safety/links";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input, Textarea } from "../../../foundation/ui/Input";
import { Checkbox, Switch } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { storeAddressFor, type StoreSettingKey, type StoreTextKey } from "../model/storeForm";
import { RangeSummary } from "../range/RangeSummary";
import type { StoreTabProps } from "./formProps";
import { SlugField } from "./SlugField";
import { NumberInput } from "../../../foundation/ui/NumberInput";

const webSchemes = ["http", "https"] as const;
const optionsOf = (labels: Record<string, string>) =>
  Object.entries(labels).map(([value, label]) => ({ value, label }));

type GeneralTabProps = StoreTabProps & { errors: Record<string, string>; storeName: string };

function Section({ title, intro, children }: { title: ReactNode; intro?: ReactNode; children: ReactNode }) {
  return (
    <section className="mb-4">
      <h2 className="h6 mb-2">{title}</h2>
      {intro !== undefined ? <p className="small text-body-secondary">{intro}</p> : null}
      {children}
    </section>
  );
}

/** The store's name, address, contact, order handling and customer rules, with its range beside them. */
export function GeneralTab({ values, update, options, storeId, record, errors, storeName }: GeneralTabProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const setText = (key: StoreTextKey, value: string) => update((current) => ({ ...current, [key]: value }));
  const setSwitch = (key: StoreSettingKey, value: boolean) =>
    update((current) => ({ ...current, storeSettings: { ...current.storeSettings, [key]: value } }));
  const text = (key: StoreTextKey, label: ReactNode, help?: ReactNode, type = "text") => (
    <FormField label={label} help={help} error={errors[key]}>
      <Input type={type} value={values[key]} onChange={(event) => setText(key, event.target.value)} />
    </FormField>
  );
  const toggle = (key: StoreSettingKey, label: ReactNode, help?: ReactNode) => (
    <div className="mb-2">
      <Switch
        label={label}
        checked={values.storeSettings[key]}
        onChange={(event) => setSwitch(key, event.target.checked)}
      />
      {help !== undefined ? <div className="small text-body-secondary">{help}</div> : null}
    </div>
  );

  const address = storeAddressFor(values.slug, options.storeHostSuffix);
  const isSaved = address !== null && address === record?.storeAddress;
  const copyAddress = async () => {
    if (address === null) return;
    try {
      await navigator.clipboard.writeText(address);
      flash.success("address_copied", "Address copied.");
    } catch {
      flash.error("copy_failed", "Could not copy the address.");
    }
  };
  const templates = optionsOf(options.templateOptions);

  return (
    <div className="row g-4">
      <div className="col-lg-8">
        <Section title={t("label.store", "Store")}>
          {text("siteName", t("label.store_name", "Store name"))}
          {text(
            "siteTitle",
            t("label.site_title", "Site title"),
            t("hint.site_title", "Shown in the browser tab and in search results."),
          )}
          <SlugField
            value={values.slug}
            onChange={(value) => setText("slug", value)}
            storeId={storeId}
            error={errors.slug}
          />
          {address !== null ? (
            <p className="small">
              {isSaved ? (
                <>
                  {t("label.store_is_at", "Your store is at")}{" "}
                  <a
                    href={safeHref(address, { schemes: webSchemes }) ?? undefined}
                    target="_blank"
                    rel="noopener noreferrer"
                    onClick={(event) => {
                      event.preventDefault();
                      void openSafeLink(address, { schemes: webSchemes });
                    }}
                  >
                    {address}
                  </a>{" "}
                  <Button size="sm" variant="ghost" onClick={() => void copyAddress()}>
                    <i className="fas fa-copy me-1" aria-hidden="true" />
                    {t("label.copy_the_address", "Copy the address")}
                  </Button>
                </>
              ) : (
                t("label.store_will_be_at", "Once saved, your store will be at {{address}}", { address })
              )}
            </p>
          ) : null}
        </Section>
        <Section title={t("label.store_identity", "Address and language")}>
          {text(
            "secureUrl",
            t("label.own_domain", "Own domain"),
            t(
              "hint.own_domain",
              "Optional. Your own web address for the store, such as https://shop.yourcompany.com.",
            ),
          )}
          <div className="row g-3">
            {templates.length > 1 ? (
              <FormField className="col-md-6" label={t("label.template", "Template")} error={errors.template}>
                <NativeSelect
                  value={values.template}
                  onChange={(value) => setText("template", value)}
                  options={templates}
                  placeholder={t("label.select_placeholder", "— select —")}
                />
              </FormField>
            ) : null}
            <FormField className="col-md-6" label={t("label.language", "Language")} error={errors.language}>
              <NativeSelect
                value={values.language}
                onChange={(value) => setText("language", value)}
                options={Object.entries(options.languageOptions).map(([value, label]) => ({
                  value,
                  label: getLanguageLabel(value, label),
                }))}
              />
            </FormField>
            <FormField className="col-md-6" label={t("label.currency", "Currency")} error={errors.currency}>
              <NativeSelect
                value={values.currency}
                onChange={(value) => setText("currency", value)}
                options={optionsOf(options.currencyOptions)}
              />
            </FormField>
            <FormField className="col-md-6" label={t("label.country", "Country")} error={errors.countryCode}>
              <NativeSelect
                value={values.countryCode}
                onChange={(value) => setText("countryCode", value)}
                options={options.countryOptions}
              />
            </FormField>
          </div>
        </Section>
        <Section
          title={t("label.contact", "Contact")}
          intro={t("label.store_contact_intro", "Shown to your customers on the store and in order emails.")}
        >
          <div className="row g-3">
            <div className="col-md-6">
              {text("contactEmail", t("label.contact_email", "Contact email"), undefined, "email")}
            </div>
            <div className="col-md-6">
              {text("contactPhoneNumber", t("label.contact_phone", "Contact phone"))}
            </div>
          </div>
          <FormField label={t("label.contact_address", "Contact address")} error={errors.contactAddress}>
            <Textarea
              rows={2}
              value={values.contactAddress}
              onChange={(event) => setText("contactAddress", event.target.value)}
            />
          </FormField>
          <FormField
            label={t("label.delivery_days", "Delivery days")}
            help={t("hint.delivery_days", "How many days an order usually takes to arrive.")}
            error={errors.deliveryDays}
          >
            <NumberInput
              min={0}
              value={values.deliveryDays}
              onChange={(event) => setText("deliveryDays", event.target.value)}
            />
          </FormField>
        </Section>
        <Section title={t("label.when_an_order_comes_in", "When an order comes in")}>
          <div className="row g-3">
            <div className="col-md-6">
              <div className="form-label">{t("label.create", "Create")}</div>
              {optionsOf(options.finalOrderDocumentOptions).map((option) => (
                <Checkbox
                  key={option.value}
                  label={option.label}
                  checked={values.finalOrderDocument.includes(option.value)}
                  onChange={(event) =>
                    update((current) => ({
                      ...current,
                      finalOrderDocument: event.target.checked
                        ? [...current.finalOrderDocument, option.value]
                        : current.finalOrderDocument.filter((key) => key !== option.value),
                    }))
                  }
                />
              ))}
            </div>
            <FormField
              className="col-md-6"
              label={t("label.as", "As")}
              error={errors.finialOrderDocumentStatus}
            >
              <NativeSelect
                value={values.finialOrderDocumentStatus}
                onChange={(value) => setText("finialOrderDocumentStatus", value)}
                options={optionsOf(options.finialOrderDocumentStatusOptions)}
                placeholder={t("label.select_placeholder", "— select —")}
              />
            </FormField>
          </div>
        </Section>
        <Section title={t("label.customer_accounts", "Customer accounts")}>
          {toggle(
            "isProfileEditAllowed",
            t("label.customers_edit_profile", "Customers can edit their profile"),
          )}
          {toggle(
            "isAddressEditAllowed",
            t("label.customers_edit_addresses", "Customers can edit their addresses"),
          )}
        </Section>
      </div>
      <div className="col-lg-4">
        <RangeSummary storeId={storeId} storeName={storeName} />
        <Section title={t("label.visitors_not_signed_in", "Visitors who are not signed in")}>
          {toggle(
            "allowGuestUserRegistration",
            t("label.let_visitors_create_account", "Let visitors create an account"),
          )}
          {toggle(
            "restrictGuestUsers",
            t("label.only_signed_in_see_store", "Only signed-in customers can see the store"),
            t("hint.trade_only_shop", "For a trade-only shop."),
          )}
          {toggle(
            "hidePricesForGuestUser",
            t("label.hide_prices_until_sign_in", "Hide prices until a customer signs in"),
          )}
        </Section>
        <Section title={t("label.checkout", "Checkout")}>
          {toggle(
            "forceUserLoginCheckout",
            t("label.sign_in_to_check_out", "Customers must sign in to check out"),
          )}
          {toggle(
            "showShippingAddressCheckout",
            t("label.ask_shipping_address", "Ask for a separate shipping address"),
          )}
        </Section>
        <Section title={t("label.product_listing", "Product listing")}>
          {toggle(
            "showDescriptionOnProductListing",
            t("label.show_description_in_list", "Show each product’s description in the list"),
          )}
          <FormField label={t("label.sort_products_by", "Sort products by")}>
            <NativeSelect
              value={values.storeSettings.sortProductBy}
              onChange={(value) =>
                update((current) => ({
                  ...current,
                  storeSettings: { ...current.storeSettings, sortProductBy: value },
                }))
              }
              options={optionsOf(options.productSortOptions)}
              placeholder={t("label.default", "Default")}
            />
          </FormField>
        </Section>
      </div>
    </div>
  );
}
