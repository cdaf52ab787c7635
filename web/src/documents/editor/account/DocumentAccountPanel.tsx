import { useQuery, useQueryClient } from "@tanstack/react-query";
import { memo, useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import AsyncCreatableSelect from "react-select/async-creatable";
import { panFromGstin } from "../../../shared/accounts/taxNumbers/gstin";
import { useAccountByTaxNumber } from "../../../shared/accounts/taxNumbers/useAccountByTaxNumber";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { AddressEditor } from "../../../foundation/ui/AddressEditor";
import type { AddressField } from "../../../foundation/ui/addressFormat";
import type { SelectOption } from "../../../foundation/ui/Select";
import {
  emptyAddress,
  type DocumentAddress,
  type DocumentForm,
  type DocumentFormField,
} from "../../model/documentForm";
import { isPurchaseDocumentType } from "../../../shared/documents/documentTypes";
import { matchAccount, SearchResultCache } from "../../../shared/products/searchResultCache";
import {
  accountDefaultChanges,
  accountDocumentSettingsQuery,
  accountSearchQueryKey,
  accountTypeFor,
  canOfferCreate,
  fetchAccountOptions,
  formatOutstanding,
  useAccountOptions,
  type AccountOption,
  type OutstandingBalance,
} from "./accountOptions";
import { QuickAccountDialog, type QuickAccountPrefill } from "./QuickAccountDialog";
import "./accountPanel.css";
import { sameApartFromLines } from "../operations/formApartFromLines";

export type DocumentAccountPanelProps = {
  documentType: string;
  form: DocumentForm;
  setField: <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => void;
  priceListToast: string | null;
  clearPriceListToast: () => void;
  readOnly: boolean;
  countries: SelectOption[];
  /** True when the document was prefilled from a bank transaction: its account's defaults apply once. */
  applyDefaultsOnAccountArrival?: boolean;
};

type Balances = { accountId: string; balances: OutstandingBalance[] };

/** The same props, where the form may differ in its lines only: the panel shows none of them. */
function sameApartFromLinesProps(
  before: DocumentAccountPanelProps,
  after: DocumentAccountPanelProps,
): boolean {
  const keys = Object.keys(after) as (keyof DocumentAccountPanelProps)[];
  if (Object.keys(before).length !== keys.length) return false;
  return keys.every((key) =>
    key === "form" ? sameApartFromLines(before.form, after.form) : Object.is(before[key], after[key]),
  );
}

/**
 * The customer or supplier of the document: search, defaults, tax number, contact and addresses.
 * A change in the lines alone does not render it again.
 */
export const DocumentAccountPanel = memo(function DocumentAccountPanel({
  documentType,
  form,
  setField,
  priceListToast,
  clearPriceListToast,
  readOnly,
  countries,
  applyDefaultsOnAccountArrival = false,
}: DocumentAccountPanelProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const { term: taxTerm, regime } = useTaxTerm();
  const isGst = regime === "gst_in";
  const accountType = accountTypeFor(isPurchaseDocumentType(documentType));
  const editable = !readOnly;
  const [menuOpened, setMenuOpened] = useState(false);
  const [mountedWithoutAccount] = useState(form.accountId === null);
  const initialOptions = useAccountOptions(accountType, (mountedWithoutAccount && editable) || menuOpened);
  const [cache] = useState(() => new SearchResultCache<AccountOption>({ matches: matchAccount, limit: 20 }));
  const [cacheType, setCacheType] = useState(accountType);
  if (cacheType !== accountType) {
    cache.clear();
    setCacheType(accountType);
  }
  const [balances, setBalances] = useState<Balances | null>(null);
  const [picked, setPicked] = useState(false);
  const arrivals = useRef(0);
  const autoPan = useRef<string | null>(null);
  const [quick, setQuick] = useState<QuickAccountPrefill | null>(null);
  const [typed, setTyped] = useState("");

  const settingsQuery = useQuery({
    ...accountDocumentSettingsQuery(form.accountId ?? "", documentType),
    enabled: form.accountId !== null,
  });
  const settings = settingsQuery.data?.account.id === form.accountId ? settingsQuery.data : undefined;

  const formRef = useRef(form);
  const setFieldRef = useRef(setField);
  useEffect(() => {
    formRef.current = form;
    setFieldRef.current = setField;
  });

  useEffect(() => {
    if (!settings) return;
    arrivals.current += 1;
    const first = arrivals.current === 1;
    if (!picked && !(applyDefaultsOnAccountArrival && first)) return;
    const current = formRef.current;
    let pan: string | null = null;
    if (isGst) {
      pan = settings.account.pan ?? panFromGstin(settings.account.taxNumber);
      if (pan) autoPan.current = pan;
    }
    for (const [field, value] of accountDefaultChanges(settings, current, pan)) {
      setFieldRef.current(field, value as never);
    }
    // Only the user's pick (or the first prefilled arrival) applies defaults, once per arrival.
    setPicked(false);
  }, [settings, picked, applyDefaultsOnAccountArrival, isGst]);

  const loadOptions = async (text: string): Promise<AccountOption[]> => {
    const hit = cache.resolve(text);
    if (hit) return hit.rows;
    if (text.trim() === "") {
      const held = queryClient.getQueryData<AccountOption[]>(accountSearchQueryKey(accountType));
      if (held) {
        cache.remember("", held);
        return held;
      }
    }
    const rows = await fetchAccountOptions(text.trim(), accountType);
    cache.remember(text, rows);
    return rows;
  };

  const choose = (option: AccountOption | null) => {
    if (option === null) {
      setBalances(null);
      setField("accountId", null);
      setField("accountName", "");
      setField("accountTaxNumber", null);
      setField("accountPan", null);
      setField("billingContactAccountId", null);
      setField("vatLegalText", null);
      setField("customerNumber", null);
      setField("billingAddress", emptyAddress);
      setField("shippingAddress", emptyAddress);
      setField("hasShippingAddress", false);
      return;
    }
    setPicked(true);
    setBalances(
      option.outstanding.length > 0 ? { accountId: option.value, balances: option.outstanding } : null,
    );
    setField("accountId", option.value);
    setField("accountName", option.label);
    setField("accountTaxNumber", option.taxNumber);
    setField("billingContactAccountId", null);
  };

  const openQuick = (name: string | null) =>
    setQuick({
      name,
      taxNumber: form.accountTaxNumber,
      pan: form.accountPan,
      billingAddress: form.billingAddress,
      shippingAddress: form.hasShippingAddress ? form.shippingAddress : null,
    });

  const onTaxNumber = (text: string) => {
    setField("accountTaxNumber", text === "" ? null : text);
    if (!isGst) return;
    const pan = panFromGstin(text);
    if (pan && (!form.accountPan || form.accountPan === autoPan.current)) {
      autoPan.current = pan;
      setField("accountPan", pan);
    }
  };

  const duplicate = useAccountByTaxNumber(
    form.accountTaxNumber,
    accountType,
    form.accountId === null && editable,
  );
  const setAddress = (which: "billingAddress" | "shippingAddress", field: AddressField, text: string) =>
    setField(which, { ...form[which], [field]: text === "" ? null : text } as DocumentAddress);

  const shownBalances = balances && balances.accountId === form.accountId ? balances.balances : [];
  const overdue = shownBalances.filter((balance) => balance.overdue);
  const contacts = settings?.contacts ?? [];
  const hasTypedDetails =
    !!form.accountTaxNumber ||
    !!form.billingAddress.street ||
    !!form.billingAddress.city ||
    !!form.billingAddress.postalCode;
  const currentValue: AccountOption | null =
    form.accountId === null
      ? null
      : {
          value: form.accountId,
          label: form.accountName,
          plainName: form.accountName,
          accountNumber: null,
          city: null,
          taxNumber: form.accountTaxNumber,
          outstanding: [],
        };

  return (
    <div className="qv-account-panel">
      <label className="form-label" htmlFor="document-form-account-input">
        {accountType === "supplier" ? "Supplier" : "Customer"}
      </label>
      <div className="qv-account-search">
        <AsyncCreatableSelect<AccountOption, false>
          inputId="document-form-account-input"
          className="select qv-account-search__select"
          classNamePrefix="select"
          autoFocus={editable && form.accountId === null}
          isDisabled={readOnly}
          isClearable
          cacheOptions
          defaultOptions={initialOptions ?? true}
          loadOptions={loadOptions}
          value={currentValue}
          placeholder={t("label.search", "Search…")}
          noOptionsMessage={() => "No results"}
          onMenuOpen={() => setMenuOpened(true)}
          onInputChange={(text) => setTyped(text)}
          isValidNewOption={(text, _value, options) =>
            editable && canOfferCreate(text, options as AccountOption[])
          }
          formatCreateLabel={(text) => `${t("label.create", "Create")} "${text}"…`}
          onCreateOption={(text) => openQuick(text.trim())}
          formatOptionLabel={(option, meta) =>
            // The create choice carries only its label, not an account's details.
            meta.context === "menu" && !("__isNew__" in option) ? (
              <AccountOptionLine option={option} />
            ) : (
              option.label
            )
          }
          onChange={(option) => choose(option)}
        />
        {editable && (
          <button
            type="button"
            className="btn btn-outline-secondary qv-account-plus"
            title={
              accountType === "supplier"
                ? t("label.create_supplier", "Create supplier")
                : t("label.create_customer", "Create customer")
            }
            aria-label={
              accountType === "supplier"
                ? t("label.create_supplier", "Create supplier")
                : t("label.create_customer", "Create customer")
            }
            onClick={() => openQuick(typed.trim() || null)}
          >
            <i className="fa-solid fa-plus" aria-hidden="true" />
          </button>
        )}
      </div>
      {shownBalances.length > 0 && (
        <div className="qv-account-outstanding small">
          {t("label.outstanding", "Outstanding")}: <b>{formatOutstanding(shownBalances)}</b>
          {overdue.length > 0 && (
            <span className="text-danger">
              {" "}
              {t("label.overdue", "Overdue")}: {formatOutstanding(overdue)}
            </span>
          )}
        </div>
      )}
      {priceListToast !== null && (
        <div className="qv-account-pricelist">
          <i className="fa-solid fa-tag" aria-hidden="true" />{" "}
          {priceListToast === ""
            ? t("label.price_list_applied", "Price list applied")
            : `Price list: ${priceListToast} applied`}
          <button
            type="button"
            className="btn-close"
            aria-label={t("label.dismiss", "Dismiss")}
            onClick={clearPriceListToast}
          />
        </div>
      )}
      <div className="qv-account-row">
        <label className="form-label" htmlFor="document-form-tax-number">{`${taxTerm} number`}</label>
        <input
          id="document-form-tax-number"
          className="form-control form-control-sm"
          disabled={readOnly}
          placeholder={isGst ? "e.g. 27AAPCS1234A1ZP" : "e.g. 00-0000000"}
          value={form.accountTaxNumber ?? ""}
          onChange={(event) => onTaxNumber(event.target.value)}
        />
        {isGst && (
          <>
            <label className="form-label" htmlFor="document-form-pan">
              PAN
            </label>
            <input
              id="document-form-pan"
              className="form-control form-control-sm"
              disabled={readOnly}
              placeholder="AAAAA9999A"
              value={form.accountPan ?? ""}
              onChange={(event) =>
                setField("accountPan", event.target.value === "" ? null : event.target.value.toUpperCase())
              }
            />
          </>
        )}
      </div>
      {duplicate && form.accountId === null && editable && (
        <div className="qv-alert qv-alert-info small" role="status">
          {t("label.tax_number_already_on_account", "This number is already on")} <b>{duplicate.name}</b>
          {duplicate.accountNumber ? ` (${duplicate.accountNumber})` : ""}.{" "}
          <button
            type="button"
            className="btn btn-link btn-sm p-0"
            onClick={() =>
              choose({
                value: String(duplicate.id),
                label: duplicate.name,
                plainName: duplicate.name,
                accountNumber: duplicate.accountNumber,
                city: null,
                taxNumber: duplicate.taxNumber,
                outstanding: [],
              })
            }
          >
            {t("label.use_this_account", "Use this account")}
          </button>
        </div>
      )}
      {form.accountId !== null && (
        <div className="qv-account-row">
          <label className="form-label" htmlFor="document-form-contact">
            {t("label.contact_person", "Contact person")}
          </label>
          <select
            id="document-form-contact"
            className="form-select form-select-sm"
            disabled={readOnly || contacts.length === 0}
            value={form.billingContactAccountId ?? ""}
            onChange={(event) => setField("billingContactAccountId", event.target.value || null)}
          >
            <option value="">
              {contacts.length === 0 ? "No contacts on this account" : "Select contact…"}
            </option>
            {contacts.map((contact) => (
              <option key={contact.id} value={contact.id}>
                {[contact.firstName, contact.middleName, contact.lastName].filter(Boolean).join(" ")}
              </option>
            ))}
          </select>
        </div>
      )}
      <div className="qv-account-addresses">
        <div>
          <div className="qv-account-address-head">
            <strong>{t("label.billing_address", "Billing address")}</strong>
          </div>
          <AddressEditor
            value={form.billingAddress}
            countries={countries}
            onChange={(field, text) => setAddress("billingAddress", field, text)}
          />
        </div>
        <div>
          <div className="qv-account-address-head form-check form-switch">
            <input
              id="hasShippingAddress"
              type="checkbox"
              className="form-check-input"
              role="switch"
              disabled={readOnly}
              checked={form.hasShippingAddress}
              onChange={(event) => setField("hasShippingAddress", event.target.checked)}
            />
            <label className="form-check-label" htmlFor="hasShippingAddress">
              {t("label.add_delivery_address", "Add delivery address")}
            </label>
          </div>
          {form.hasShippingAddress && (
            <>
              <div className="d-flex justify-content-between">
                <strong>{t("label.shipping_address", "Shipping address")}</strong>
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0"
                  onClick={() => setField("shippingAddress", form.billingAddress)}
                >
                  {t("label.copy_from_billing", "Copy from billing")}
                </button>
              </div>
              <AddressEditor
                value={form.shippingAddress}
                countries={countries}
                onChange={(field, text) => setAddress("shippingAddress", field, text)}
              />
            </>
          )}
        </div>
      </div>
      {editable && form.accountId === null && hasTypedDetails && (
        <div className="qv-account-keep small">
          <button
            type="button"
            className="btn btn-outline-primary btn-sm"
            onClick={() => openQuick(typed.trim() || null)}
          >
            <i className="fa-solid fa-user-plus" aria-hidden="true" />{" "}
            {accountType === "supplier"
              ? t("label.save_details_as_supplier", "Save these details as a supplier")
              : t("label.save_details_as_customer", "Save these details as a customer")}
          </button>{" "}
          <span className="text-muted">
            {t("label.document_keeps_address_either_way", "This document keeps the address either way.")}
          </span>
        </div>
      )}
      {quick !== null && (
        <QuickAccountDialog
          accountType={accountType}
          countries={countries}
          prefill={quick}
          onHide={() => setQuick(null)}
          onAccountReady={(account) => {
            void queryClient.invalidateQueries({ queryKey: accountSearchQueryKey(accountType) });
            cache.clear();
            choose({
              value: account.id,
              label: account.name,
              plainName: account.name,
              accountNumber: null,
              city: null,
              taxNumber: account.taxNumber,
              outstanding: [],
            });
          }}
        />
      )}
    </div>
  );
}, sameApartFromLinesProps);

function AccountOptionLine({ option }: { option: AccountOption }) {
  const overdue = option.outstanding.some((balance) => balance.overdue);
  return (
    <span className="qv-account-option">
      {option.accountNumber && <span className="qv-account-option__number">{option.accountNumber}</span>}
      <span className="qv-account-option__name">{option.plainName}</span>
      {option.city && <span className="qv-account-option__city">{option.city}</span>}
      {option.outstanding.length > 0 && (
        <span className={`qv-account-option__outstanding${overdue ? " text-danger" : ""}`}>
          {formatOutstanding(option.outstanding)}
        </span>
      )}
    </span>
  );
}
