import * as accounts from "../../accounts/menu";
import * as documentDesigner from "../../documentDesigner/menu";
import * as documents from "../../documents/menu";
import * as emailDesigner from "../../emailDesigner/menu";
import * as finance from "../../finance/menu";
import type { SettingsGroup } from "../../foundation/navigation/menuTypes";
import { isAccountMenuGroup } from "../../foundation/navigation/menuRegistry";
import * as settings from "../../settings/menu";

/** The settings groups, in order; each entry comes from the subsystem that owns its page. */
export const settingsMenu: SettingsGroup[] = [
  { heading: "Company", items: settings.companySettings },
  { heading: "Security", items: settings.securitySettings },
  { heading: "Extensions", items: settings.extensionSettings },
  {
    heading: "Email",
    items: [
      documents.emailTemplatesSetting,
      settings.emailSendersSetting,
      emailDesigner.emailDesignsSetting,
      settings.emailServerSetting,
    ],
  },
  {
    heading: "Customization",
    items: [
      ...documents.numberingSettings,
      documentDesigner.documentDesignsSetting,
      settings.documentCopySetting,
      accounts.salesPipelinesSetting,
    ],
  },
  { heading: "Finance", items: [settings.financeSettingsSetting, ...finance.financeSettings] },
  { heading: "Terms", items: documents.termsSettings },
];

/** The groups the user menu shows instead of the settings panel. */
export const accountMenuGroups: SettingsGroup[] = settingsMenu.filter(isAccountMenuGroup);
