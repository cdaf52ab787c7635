import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { SafeHtml } from "../../foundation/safety/SafeHtml";
import { Card } from "../../foundation/ui/Card";
import { QuickActionBar } from "../activities/QuickActionBar";
import type { AccountShow } from "../api/accountOverview";
import type { ActivityKind } from "../model/activityKinds";
import { crmChannels } from "./crmChannels";
import { addressLines, sameAddressLines } from "../model/accountOverview";
import { mailtoHref } from "../../foundation/safety/links";

export type AccountKeyInfoCardProps = {
  show: AccountShow;
  onManageAddresses: () => void;
  onQuickAction: (kind: ActivityKind) => void;
};

/** Who the account is: owner, reach, addresses, tax number and description. */
export function AccountKeyInfoCard({ show, onManageAddresses, onQuickAction }: AccountKeyInfoCardProps) {
  const { t } = useTranslation();
  const { term } = useTaxTerm();
  const { account } = show;
  const dash = <span className="text-muted">—</span>;
  const billing = addressLines(show.billing);
  const shipping = addressLines(show.shipping);
  const same = billing.length > 0 && sameAddressLines(billing, shipping);
  const lines = (list: string[]) =>
    list.length === 0
      ? dash
      : list.map((line) => (
          <span key={line} className="d-block">
            {line}
          </span>
        ));

  const rows: Array<readonly [string, ReactNode]> = [
    [t("label.account_owner", "Account owner"), show.ownerName ?? dash],
    [
      t("label.email", "Email"),
      account.email ? <a href={mailtoHref(account.email)}>{account.email}</a> : dash,
    ],
    [
      t("label.phone", "Phone"),
      account.phoneOffice ? <a href={`tel:${account.phoneOffice}`}>{account.phoneOffice}</a> : dash,
    ],
    [
      t("label.website", "Website"),
      account.website ? (
        <button
          type="button"
          className="btn btn-link p-0 align-baseline"
          onClick={() => void openSafeLink(account.website)}
        >
          {account.website}
        </button>
      ) : (
        dash
      ),
    ],
    ...(same
      ? ([[t("label.billing_and_shipping_address", "Billing & shipping address"), lines(billing)]] as const)
      : ([
          [t("label.billing_address", "Billing address"), lines(billing)],
          ...(shipping.length > 0
            ? ([[t("label.shipping_address", "Shipping address"), lines(shipping)]] as const)
            : []),
        ] as const)),
    [term, account.taxNumber ?? dash],
    ...(account.cocNumber ? ([[t("label.coc", "CoC"), account.cocNumber]] as const) : []),
    [t("label.industry", "Industry"), account.industry ?? dash],
    [t("label.created", "Created"), account.createdOn ? formatDate(account.createdOn) : dash],
  ];

  return (
    <Card>
      <QuickActionBar actions={crmChannels} onAction={onQuickAction} />
      <h2 className="h6">{t("label.key_information", "Key information")}</h2>
      <dl className="mb-0">
        {rows.map(([label, value]) => (
          <div key={label} className="mb-2">
            <dt className="small text-muted fw-normal">{label}</dt>
            <dd className="mb-0">{value}</dd>
          </div>
        ))}
        {account.description && (
          <div className="mb-2">
            <dt className="small text-muted fw-normal">{t("label.description", "Description")}</dt>
            <dd className="mb-0">
              <SafeHtml html={account.description} />
            </dd>
          </div>
        )}
      </dl>
      <button type="button" className="btn btn-link p-0" onClick={onManageAddresses}>
        {t("label.manage_addresses", "Manage addresses")}
      </button>
    </Card>
  );
}
