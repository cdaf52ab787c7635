import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { QueryView } from "../../foundation/ui/QueryView";
import { TabPanel, Tabs } from "../../foundation/ui/Tabs";
import { practiceQuery } from "../api/practice";
import { ClientCompaniesTab } from "./ClientCompaniesTab";
import { FirmStaffTab } from "./FirmStaffTab";
import { PracticeInvitationsTab } from "./PracticeInvitationsTab";

type Tab = "clients" | "invitations" | "staff";

/** The firm side: the client companies, the companies inviting the firm, and the firm's people. */
export function PracticePage() {
  const { t } = useTranslation();
  usePageTitle(t("label.my_practice", { defaultValue: "My practice" }));
  const [tab, setTab] = useState<Tab>("clients");
  const practice = useQuery(practiceQuery());
  return (
    <QueryView query={practice}>
      {(firm) => (
        <>
          <p className="text-muted">
            {t("help.practice_screen_lead2", {
              defaultValue:
                "The companies whose books your firm keeps, and the colleagues who work on them. You open a client from the company switcher in the header — this page only manages access.",
            })}
          </p>
          <Tabs
            idPrefix="practice"
            active={tab}
            onChange={(key) => setTab(key as Tab)}
            items={[
              { key: "clients", label: t("label.client_companies", { defaultValue: "Client companies" }) },
              {
                key: "invitations",
                label: t("label.invitations", { defaultValue: "Invitations" }),
                badge: firm.invitations.length,
                badgeTone: "warning",
              },
              { key: "staff", label: t("label.firm_staff", { defaultValue: "Firm staff" }) },
            ]}
          />
          <TabPanel idPrefix="practice" active={tab}>
            {tab === "clients" && <ClientCompaniesTab practice={firm} />}
            {tab === "invitations" && <PracticeInvitationsTab practice={firm} />}
            {tab === "staff" && <FirmStaffTab practice={firm} />}
          </TabPanel>
        </>
      )}
    </QueryView>
  );
}
