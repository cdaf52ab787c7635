import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { PageHeader } from "../navigation/PageHeader";
import { affiliateQuery } from "./userAccountApi";

/** `/affiliate/`: how many people the user referred. */
export function AffiliatePage() {
  const { t } = useTranslation();
  const referrals = useQuery(affiliateQuery());
  if (referrals.isPending)
    return <p className="text-muted">{t("label.loading", { defaultValue: "Loading…" })}</p>;
  if (referrals.isError) return <Alert tone="error">{referrals.error.message}</Alert>;
  const count = referrals.data.length;
  return (
    <>
      <PageHeader title={t("label.referral_invite", { defaultValue: "Referral & invite" })} />
      <div className="card">
        <div className="card-body d-flex align-items-center gap-3">
          <i className="fa-solid fa-users" aria-hidden="true" />
          <span>{count === 0 ? "You have no referrals yet." : `${count} referral(s).`}</span>
        </div>
      </div>
    </>
  );
}
