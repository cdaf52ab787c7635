import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { FormField } from "../../../foundation/ui/FormField";
import { Input, Textarea } from "../../../foundation/ui/Input";
import { Switch } from "../../../foundation/ui/Switch";
import { uploadStoreImage } from "../api/stores";
import type { StoreSettingKey, StoreTextKey } from "../model/storeForm";
import type { StoreTabProps } from "./formProps";
import { SaveFirstNote } from "./SaveFirstNote";
import { StoreImageField } from "./StoreImageField";

type ShownText = { key: StoreTextKey; flag: StoreSettingKey; label: string; hint?: string };

/** The texts shown on the store, the deal of the day and the policies. */
export function TextsTab({ values, update, storeId, record }: StoreTabProps) {
  const { t } = useTranslation();
  const setText = (key: StoreTextKey, value: string) => update((current) => ({ ...current, [key]: value }));
  const setSwitch = (key: StoreSettingKey, value: boolean) =>
    update((current) => ({ ...current, storeSettings: { ...current.storeSettings, [key]: value } }));

  const shownText = ({ key, flag, label, hint }: ShownText, rows = 3) => {
    const shown = values.storeSettings[flag];
    return (
      <div key={key} className={shown ? "mb-3" : "mb-3 opacity-50"}>
        <div className="d-flex align-items-center justify-content-between">
          <label className="form-label mb-1" htmlFor={`store-${key}`}>
            {label}
          </label>
          <Switch
            inline
            aria-label={label}
            checked={shown}
            onChange={(event) => setSwitch(flag, event.target.checked)}
            label={shown ? t("label.shown", "Shown") : t("label.hidden", "Hidden")}
          />
        </div>
        <Textarea
          id={`store-${key}`}
          rows={rows}
          value={values[key]}
          onChange={(event) => setText(key, event.target.value)}
        />
        {hint !== undefined ? <small className="form-text text-muted">{hint}</small> : null}
      </div>
    );
  };

  const storeTexts: ShownText[] = [
    {
      key: "messageOfTheDay",
      flag: "isMessageOfTheDay",
      label: t("label.message_of_the_day", "Message of the day"),
      hint: t(
        "hint.message_of_the_day",
        "A banner across the top of the store — opening hours, a holiday notice.",
      ),
    },
    {
      key: "deliveryText",
      flag: "isDeliveryText",
      label: t("label.delivery_text", "Delivery text"),
      hint: t("hint.delivery_text", "How and when orders are delivered."),
    },
    {
      key: "correctionText",
      flag: "isCorrectionText",
      label: t("label.correction_text", "Correction text"),
      hint: t("hint.correction_text", "What a customer should do if an order needs changing."),
    },
    {
      key: "additionalText",
      flag: "isAdditionalText",
      label: t("label.additional_text", "Additional text"),
      hint: t("hint.additional_text", "Anything else to show on the home page."),
    },
    {
      key: "footerText",
      flag: "isFooterText",
      label: t("label.footer_text", "Footer text"),
      hint: t("hint.footer_text", "Shown at the bottom of every page."),
    },
  ];
  const policies: ShownText[] = [
    { key: "shippingPolicy", flag: "isShippingPolicy", label: t("label.shipping_policy", "Shipping policy") },
    { key: "refundPolicy", flag: "isRefundPolicy", label: t("label.refund_policy", "Refund policy") },
    { key: "privacyPolicy", flag: "isPrivacyPolicy", label: t("label.privacy_policy", "Privacy policy") },
    {
      key: "subscriptionPolicy",
      flag: "isSubscriptionPolicy",
      label: t("label.subscription_policy", "Subscription policy"),
    },
  ];
  const section = (title: ReactNode, intro: ReactNode, children: ReactNode) => (
    <section className="mb-4">
      <h2 className="h6 mb-1">{title}</h2>
      {intro !== null ? <p className="small text-body-secondary">{intro}</p> : null}
      {children}
    </section>
  );

  return (
    <div className="row g-4">
      <div className="col-lg-7">
        {section(
          t("label.on_the_store", "On the store"),
          null,
          storeTexts.map((entry) => shownText(entry)),
        )}
      </div>
      <div className="col-lg-5">
        {section(
          t("label.deal_of_the_day", "Deal of the day"),
          t(
            "label.deal_of_the_day_intro",
            "One product or offer, promoted on the home page — with a countdown to when it ends, if you like.",
          ),
          <>
            <Switch
              label={t("label.show_deal_of_the_day", "Show the deal of the day")}
              checked={values.storeSettings.isDealOfTheDay}
              onChange={(event) => setSwitch("isDealOfTheDay", event.target.checked)}
            />
            <Switch
              label={t("label.show_deal_countdown", "Show a countdown to the end date")}
              checked={values.storeSettings.isDealTimer}
              onChange={(event) => setSwitch("isDealTimer", event.target.checked)}
            />
            <FormField label={t("label.deal_text", "Deal text")}>
              <Textarea
                rows={4}
                value={values.dealText}
                onChange={(event) => setText("dealText", event.target.value)}
              />
            </FormField>
            <FormField label={t("label.ends_on", "Ends on")}>
              <Input
                type="date"
                value={values.dealEndDate}
                onChange={(event) => setText("dealEndDate", event.target.value)}
              />
            </FormField>
            {storeId === null ? <SaveFirstNote /> : null}
            <StoreImageField
              label={t("label.deal_image", "Deal image")}
              url={
                values.dealImage === ""
                  ? null
                  : imagePath(values.dealImage, record?.dealImageUrl ?? null, record?.dealImage)
              }
              emptyText={t("label.no_image", "No image")}
              disabled={storeId === null}
              upload={async (file) => {
                if (storeId === null) return;
                const answer = await uploadStoreImage(storeId, "dealImage", file);
                update((current) => ({ ...current, dealImage: answer.name }));
              }}
            />
          </>,
        )}
        {section(
          t("label.policies", "Policies"),
          t("label.policies_intro", "Each shown policy gets its own page, linked from the footer."),
          policies.map((entry) => shownText(entry)),
        )}
      </div>
    </div>
  );
}

/** The address of a stored picture: the service's address while it is the saved one, else its storage path. */
export function imagePath(name: string, savedUrl: string | null, savedName: unknown): string {
  return name === savedName && savedUrl !== null
    ? savedUrl
    : `/storage/store/image/${encodeURIComponent(name)}`;
}
