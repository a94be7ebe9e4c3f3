/*
 * Holds the 78 pair paragraphs in one constant array; each entry names two signs and gives their
 * text. Every unordered pair is stored once. The sign that comes earlier in zodiac order, Aries
 * first and Pisces last, is named first, and a pair of one sign names it twice. So Taurus with
 * Aries is found only under Aries and Taurus. Entries are grouped by first sign, and each group is
 * ordered by second sign, so the groups shrink from twelve entries to one: 12 + 11 + ... + 1 = 78.
 */
#include "core/reading/ReadingTables.h"

// How two signs work together: one paragraph for each unordered pair, a single
// line of printable ASCII, shared by both orders of the pair.
namespace ReadingTables {

// The outer braces initialize the std::array and the inner braces its built-in array; each
// three-item brace builds one PairParagraph from two names and a text. For zero-based sign numbers
// i ≤ j, a pair sits at 12i − i(i−1)/2 + (j − i). For example, Gemini (2) with Libra (6) gives 24
// − 1 + 4 = 27, the fifth entry of the Gemini group, and Gemini with Gemini sits at 23. Literal
// pieces end in a space so words do not join, and no entry contains a line break.
const std::array<PairParagraph, DistinctPairCount> PairParagraphs{{
    {"Aries", "Aries",
     "The high level of enthusiasm in Aries workers doubles when two rams share a job: work "
     "begins before the meeting ends and no one asks permission. Both of you want to lead, "
     "though, and neither will read the small print. Split the ground first, one sales region or "
     "rescue shift each, and put every promise in writing."},
    {"Aries", "Taurus",
     "The bull is pragmatic and thoroughly methodical. The ram charges first and thinks later. "
     "Between you, each covers what the other lacks: the Taurean keeps the ledger, reads "
     "contracts and sets a pace that lasts, and the Arian gets a stalled job moving by sheer "
     "nerve. Expect quarrels about speed; settle them with a date. You shine when a shop is "
     "opened or a house restored: Aries finds the chance, Taurus makes it pay."},
    {"Aries", "Gemini",
     "Fire and air feed each other. The Gemini among you talks a project into being and charms "
     "the client, and the Aries pushes it over the line by force of will. You will never be short "
     "of energy or ideas; stamina for the dull middle is another matter, since neither of you "
     "enjoys schedules, checklists or invoices. Work in short, vivid bursts with a fixed end "
     "date. Advertising campaigns, trade fairs, product launches and radio suit this restless "
     "partnership."},
    {"Aries", "Cancer",
     "The Arian wants to charge ahead, while the Cancerian prefers to feel the way and protect "
     "what is already built. Risk is your battleground: the ram's blunt haste can hurt the crab, "
     "and the crab's caution can look like obstruction. Yet Cancer's sharp instincts about "
     "people, careful handling of money and even output give Aries a safe base, and Aries gives "
     "Cancer the nerve to expand. A family firm opening its second branch is the kind of project "
     "where both of you earn your keep."},
    {"Aries", "Leo",
     "Put a ram and a lion on one project and the room gets brighter, louder and faster. Both "
     "signs have boundless energy and an iron will, and both would rather act today than study a "
     "report tomorrow. Their clash is over the spotlight: Leo wants the applause, Aries wants to "
     "lead the charge. Neither keeps an eye on money, so this is one pair that truly needs a "
     "bookkeeper who is not afraid of them. Entertainment, sports management, politics and a "
     "daring startup are their natural arenas."},
    {"Aries", "Virgo",
     "This is a meeting of speed and precision. The Arian wants results by Friday; the Virgo "
     "wants them correct, checked and documented. Virgo's logic and thrift can save Aries from "
     "expensive mistakes, and Aries' drive can carry a Virgo through long projects that would "
     "otherwise stall halfway. Engineering, medicine and technical sales use both strengths. One "
     "habit keeps the peace between you: the Virgo reviews everything before it leaves the "
     "building, and the Aries decides when the review is over."},
    {"Aries", "Libra",
     "Across the zodiac wheel from each other, you attract and irritate in equal measure. The "
     "Arian decides in a second; the Libran weighs every side and still hesitates. Libra's charm "
     "smooths the feathers that Aries ruffles, and Aries gives the scales the push to commit. "
     "Neither of you likes budgets, and neither reads a contract closely. Fashion, design, public "
     "relations and client-facing sales forgive that, provided every open decision gets a date by "
     "which it is made."},
    {"Aries", "Scorpio",
     "Both of you are driven and hate to lose, which makes this pairing formidable and sometimes "
     "explosive. The Scorpio plans in silence, reads people and money shrewdly and strikes at the "
     "right moment; the Arian acts on impulse and says everything aloud. Respect each other's "
     "methods and the scorpion supplies the strategy while the ram supplies momentum, a strong "
     "mix in investigation, surgery and crisis management. Beware a contest over the reins: a "
     "Scorpio never forgets being overruled in public."},
    {"Aries", "Sagittarius",
     "With this much fire between you, the team is cheerful, adventurous and hungry for a "
     "challenge. The archer keeps the mood light and wins friends; the ram keeps pushing toward "
     "the goal, and both of you see a job through once you have said yes. What is missing is an "
     "even keel: your output rises and falls with your moods, and neither of you watches money. "
     "Travel, outdoor sports, expeditions and field sales give you room to run. Set a spending "
     "limit before every trip, not after it."},
    {"Aries", "Capricorn",
     "The goat climbs slowly and surely; the ram rushes up the hill head first. Both signs are "
     "ambitious and hate to give in, so each respects the other's will, but their methods could "
     "hardly differ more. Capricorn plans, budgets and keeps a routine, and it tires of being "
     "dragged along by the restless Arian, who in turn finds the goat stiff and slow to warm. "
     "Construction, the military and business development suit them. The pair works best when "
     "Aries opens the door and Capricorn decides what stays behind it."},
    {"Aries", "Aquarius",
     "The fiery Aries and progressive Aquarius share an appetite for new ground and the stamina "
     "to cover it. The Aquarian among you brings original ideas and, unusually for an air sign, a "
     "long-range plan; the Arian brings courage and the will to make the first move. Both of you "
     "are determined to the point of stubbornness, so quarrels can be loud, but they are usually "
     "brief and honest. Technology startups, research and development, campaigning, aviation and "
     "social enterprise would all suit you. One useful habit: let the Aquarius draw the map "
     "before the Aries sets off, and let the Aries say when the map is good enough to act on."},
    {"Aries", "Pisces",
     "The ram charges; the fish drifts. You work at very different speeds and in very different "
     "moods, so patience is needed on both sides. The Piscean offers imagination, compassion and "
     "a sure feel for people, while the Arian provides the push that turns a dream into finished "
     "work. Creative studios, healthcare and charity projects suit you. Keep criticism private "
     "and specific: a Piscean who is scolded in front of others quietly stops contributing."},
    {"Taurus", "Taurus",
     "A pair of bulls makes a remarkably stable team. You both plan carefully, guard the budget "
     "and deliver the same dependable quality week after week, and your thorough questions keep "
     "bad deals away. Fresh ideas are scarce, though, and change is never welcome. Banking, "
     "farming and property management reward your patience. When you disagree, neither of you "
     "will budge, so settle disputes by a rule agreed in calmer times rather than by outwaiting "
     "each other."},
    {"Taurus", "Gemini",
     "The pace of this pairing is uneven. The Gemini is quick, chatty and brimming with ideas but "
     "easily bored; the Taurean is unhurried, methodical and hard to move. Taurus can give the "
     "twins a plan, a budget and a finish line, while Gemini brings the bull new contacts and "
     "fresh thinking. Irritation builds when one of you changes course daily and the other "
     "refuses to change at all. Your best work is a relaunch: an old, solid product or shop that "
     "needs a new voice."},
    {"Taurus", "Cancer",
     "Few pairings feel as secure as this one. You both value safety, handle money wisely and "
     "keep your word, and the Cancerian's instincts fill the gap left by the bull's purely "
     "practical view. Neither of you has much energy for hectic schedules, so a calm, predictable "
     "setting brings out your best: banking, real estate, hotels, catering and family firms. The "
     "danger is clinging to old ways together. Once a year, try one thing that neither of you "
     "would choose alone."},
    {"Taurus", "Leo",
     "Both of you are fixed signs, determined and unwilling to back down, so a disagreement "
     "between you can last for weeks. The Leo brings vision, flair and energy; the Taurean brings "
     "the money sense and the careful plan the lion lacks. If the bull lets Leo take the stage "
     "and Leo lets the bull keep the books, you can build something impressive. The project made "
     "for you is a showpiece that must also turn a profit: a flagship store, a restaurant "
     "opening, a gala on a strict budget."},
    {"Taurus", "Virgo",
     "Method, thrift and steady work are common ground for the bull and the Virgo. The Taurean "
     "supplies motivation and a plan that reaches years ahead; the Virgo supplies precise logic "
     "and an eye for every detail. Neither is original or quick, so their projects move slowly "
     "and rarely surprise anyone, but they are seldom wrong. Friction stays mild: Virgo may "
     "criticize and Taurus may sulk. Accounting, auditing, pharmacy, agriculture and logistics "
     "are ideal ground, and a yearly look at how rivals work keeps them from fossilizing."},
    {"Taurus", "Libra",
     "Venus rules you both, and you share a love of comfort, beauty and harmony at work. The "
     "Libran has the ideas and the charm; the bull has the plan, the patience and the feel for "
     "money. The Libran may find Taurus stubborn and dull, and Taurus may find the Libran "
     "indecisive and loose with the budget. Together you can do well in interior design, fashion "
     "retail, the art trade, beauty products and hospitality."},
    {"Taurus", "Scorpio",
     "Facing each other across the zodiac, the bull and the scorpion are both determined, shrewd "
     "and hard-working, and each respects the other's staying power. Taurus keeps the plan "
     "practical and the output steady; Scorpio adds deep logic, sharp instincts and relentless "
     "investigation. As allies rather than rivals they make a powerful team in finance, "
     "investment, research and property development. The danger sign is silence: when these two "
     "stop arguing, they have usually stopped cooperating."},
    {"Taurus", "Sagittarius",
     "Earth and fire pull in different directions here, yet the pull can be useful. The archer is "
     "restless, friendly and impatient with routine, while the Taurean is settled, careful and "
     "fond of it. Sagittarius will complain that Taurus never takes a chance; Taurus will "
     "complain that the archer books first and checks the bill later. Once committed, the "
     "Sagittarian does finish the job, just not at an even pace. Let the archer meet people while "
     "the bull runs the office, and you can prosper in travel, tourism, import-export and "
     "sporting goods."},
    {"Taurus", "Capricorn",
     "The bull and the goat need few words to agree on what matters: a plan made early, every "
     "cent counted, and work carried on until it is done. Your shared shrewdness makes you hard "
     "to fool. What you lack is warmth and new ideas; a team of only you two can seem stern and "
     "set in its ways. Banking, accountancy, construction and long-term investment are made for "
     "you. Bring one lively, inventive colleague into every project, and listen when that person "
     "is right."},
    {"Taurus", "Aquarius",
     "Fixed earth and fixed air: both of you are stubborn, and you see the world very "
     "differently. The Aquarian wants to reinvent the process; the Taurean wants to keep the one "
     "that already works. Yet you share determination and a liking for plans, and the bull's "
     "money sense can turn Aquarius' original ideas into profitable ones. Engineering, "
     "architecture, green technology and financial software suit you. Settle how you will "
     "disagree before the first real dispute, because neither of you knows how to back down."},
    {"Taurus", "Pisces",
     "The gentle fish and the patient bull form a calm, kind partnership. Pisces contributes "
     "imagination, a feel for unspoken moods and warmth toward clients; Taurus contributes "
     "structure, thrift and the willpower that Pisces lacks. The bull can become the anchor that "
     "keeps the dreamy Piscean on course, though it may lose patience with the fish's changing "
     "moods and loose handling of money. Art galleries, music, gardening, crafts and healing "
     "professions bring out the best in this pair."},
    {"Gemini", "Gemini",
     "A meeting of two Geminis is sparkling, talkative and never short of ideas or laughter. Both "
     "of you are energetic and quick to make friends, but neither likes routine, and projects "
     "multiply faster than they are finished. Media, advertising, broadcasting and teaching let "
     "your twin talents shine. Keep one list of open jobs, and start nothing new until something "
     "on it is crossed off."},
    {"Gemini", "Cancer",
     "Air and water do not mix easily, as you will notice in the first week. The Gemini thinks "
     "aloud, moves fast and changes plans lightly; the Cancerian feels deeply, works steadily and "
     "wants security. Still, Cancer's shrewd money sense and consistency can steady Gemini's "
     "bright ideas in hotels, restaurants or children's education. Be warned that the crab "
     "remembers a careless joke far longer than the twin who made it."},
    {"Gemini", "Leo",
     "Energetic, friendly and original, you two make a lively pair with plenty of charisma. The "
     "Leo gives the team direction and staying power; the Gemini supplies wit, contacts and quick "
     "communication. Neither of you is strong with figures or hard logic, and Leo may tire of "
     "Gemini's wavering. Let the lion lead and the twins negotiate. Your best project has an "
     "audience: a show, a campaign, a product unveiled on stage."},
    {"Gemini", "Virgo",
     "You share Mercury as a ruling planet, yet you use your minds differently: the Gemini darts "
     "from idea to idea, the Virgo analyzes each one in depth. Virgo's logic, consistency and "
     "care with money can turn Gemini's brainstorms into finished products, while Gemini's charm "
     "helps sell them. Expect Virgo to correct Gemini's carelessness and Gemini to yawn at "
     "Virgo's checklists. Publishing, editing, research, journalism and IT suit you."},
    {"Gemini", "Libra",
     "The Gemini produces ten versions of a slogan before lunch, and the Libran can tell at a "
     "glance which one has grace and which will offend a client. That division of labor, quantity "
     "from one side and taste from the other, makes them excellent at copywriting, brand naming, "
     "exhibition design and any pitch that must charm a room. Their shared weak spot is the "
     "decision itself: the twins keep adding options and the scales keep weighing them. The "
     "Gemini, the better of the two with a calendar, should own the deadline."},
    {"Gemini", "Scorpio",
     "Airy lightness meets watery depth, and the match takes effort. The Scorpio is intense, "
     "secretive, logical and highly determined; the Gemini is open, playful and easily "
     "distracted. Scorpio may distrust Gemini's light touch, and Gemini may feel smothered by "
     "Scorpio's depth. Yet the Gemini can get anyone talking and the Scorpio knows which question "
     "to ask next, so give the two of you an investigation: a news story, a market study, a "
     "negotiation where the other side hides something."},
    {"Gemini", "Sagittarius",
     "Opposite each other on the wheel, you share a love of movement, variety and people. "
     "Meetings between the twins and the archer are cheerful and full of plans, and your combined "
     "energy can carry any campaign. Neither of you is consistent, logical or careful with money, "
     "and the Gemini may drift off halfway, leaving the Sagittarian to finish alone. Travel "
     "writing, sales, broadcasting and tourism suit you. Set deadlines together, and let the "
     "archer hold the twins to them."},
    {"Gemini", "Capricorn",
     "Air meets earth in one of the zodiac's odder couples. The Capricorn is serious, ambitious, "
     "methodical and careful with resources; the Gemini is light-hearted, sociable and full of "
     "ideas. Capricorn may find Gemini unreliable, and Gemini may find Capricorn humorless and "
     "slow. Corporate communications, training and sales management suit you. Agree in writing "
     "what done means for each task, because the goat's idea of finished and the twins' idea of "
     "finished can be weeks apart."},
    {"Gemini", "Aquarius",
     "Gemini and Aquarius make a stimulating, forward-looking team with a surplus of original "
     "ideas and energy. Aquarius brings determination and a long-range plan, which helps Gemini's "
     "scattered inspiration land somewhere useful. They rarely quarrel, although Gemini's "
     "shifting interests can frustrate the water bearer's single-mindedness. Technology, science "
     "communication and social campaigns suit this pair, and a hackathon or a pilot program shows "
     "them at their best."},
    {"Gemini", "Pisces",
     "Both of you are imaginative, friendly and adaptable, and you can share ideas freely. The "
     "Gemini brings energy and a way with words; the Piscean brings intuition and artistic depth. "
     "But neither of you is consistent or determined, and Pisces' feelings may be bruised by "
     "Gemini's offhand remarks. Writing, music, film and design suit you as a team. Without a "
     "printed timetable on the wall, though, your joint projects wander off course and stay "
     "there."},
    {"Cancer", "Cancer",
     "Two crabs at neighboring desks build a quiet, loyal little fortress. You both read moods "
     "before anyone speaks, you keep steady hours and you guard the budget as if it were your own "
     "savings. Accounting, property management, nursing administration, hospitality and any "
     "family-run business where trust and continuity matter more than speed suit you. The danger "
     "is the unspoken grudge: neither of you likes to ask direct questions, so a small slight can "
     "sit for weeks while you both retreat into your shells. Agree early on a plain way to raise "
     "grievances."},
    {"Cancer", "Leo",
     "The lion brings the spark and the crab brings the staying power, and when you respect that "
     "split the work moves well. The Leo loves the stage, pitches big ideas and rallies the team; "
     "the Cancerian watches costs, senses which clients are unhappy and keeps the routine "
     "running. Friction comes when the Leo spends freely on a grand gesture and the Cancer broods "
     "instead of saying no. Let the crab hold the purse strings and let the lion do the talking. "
     "Event management, restaurants, retail, theater production and sales teams suit the pair of "
     "you."},
    {"Cancer", "Virgo",
     "Both of you are careful people who would rather get it right than get it fast. The Virgo "
     "analyzes every figure and spots the error on page forty, while the Cancerian reads the "
     "people involved and knows who can be trusted. Neither of you has much spare energy, so "
     "deadlines can sneak up while you are both polishing details, and the Virgo's blunt "
     "corrections may wound a sensitive crab more than intended. Soften the critique, share the "
     "load, and you become a precise, dependable unit well suited to bookkeeping, auditing, "
     "pharmacy, healthcare records and quality control."},
    {"Cancer", "Libra",
     "Clients leave a meeting with the two of you feeling truly looked after: the Libran has "
     "charmed everyone in the room, and the Cancerian has quietly noted what each of them said. "
     "Interior design, customer relations, counseling, event hosting and boutique hotels all "
     "reward that mix of warmth and memory. Your weak spot is follow-through. The Libra drifts "
     "between options and dislikes firm commitments, so the tenacious crab ends up carrying the "
     "project to the finish and may come to resent it. Say at the start who owns which task, and "
     "keep the money with the Cancer."},
    {"Cancer", "Scorpio",
     "The crab and the scorpion read each other by instinct, since both trust their gut and both "
     "keep their cards close to the chest. The Scorpio supplies relentless drive and sharp "
     "questioning, the Cancerian supplies patience and a feel for what the team needs. Their "
     "clash is one of silences: when either feels crossed, neither forgives quickly, and polite "
     "frost can replace honest talk. Given a shared goal and mutual respect, this pair does "
     "outstanding work in research, investigation, finance, psychology and crisis management."},
    {"Cancer", "Sagittarius",
     "This is a pairing of home and horizon. The Sagittarian wants to travel, meet people and try "
     "something new every week, while the Cancerian wants a secure base, a reliable routine and a "
     "tidy ledger. You may find each other exasperating: the archer finds the crab too cautious, "
     "and the crab sees the archer's uneven pace and loose spending as reckless. If you let the "
     "Sagittarius handle outreach and the Cancer handle operations, you can build a fine travel "
     "agency, relocation service, tourism office or school admissions team."},
    {"Cancer", "Capricorn",
     "Though they sit opposite each other in the zodiac, the crab and the goat share more at work "
     "than either expects. Both are careful with money, steady in performance and determined to "
     "finish what they start. The Capricorn plans the route and sets the targets; the Cancerian "
     "senses the mood of staff and customers and warns when something feels wrong. Tension arises "
     "because the goat can seem aloof and purely practical to the sensitive Cancer, who in turn "
     "may look moody to the Capricorn. Banking, real estate, insurance, estate management and "
     "long-established family firms reward this solid partnership."},
    {"Cancer", "Aquarius",
     "The Aquarian lives in the future and the Cancerian treasures the past, so the two of you "
     "see every proposal from opposite ends. The water bearer throws out unconventional ideas at "
     "high speed and has the energy and planning to push them through; the crab tests them "
     "against experience, instinct and the budget. That can feel like obstruction to the Aquarius "
     "and like recklessness to the Cancer. Treat the clash as a filter rather than a fight, and "
     "you are at your best bringing new ideas to old institutions: software for a care home, a "
     "museum's digital archive, a housing cooperative."},
    {"Cancer", "Pisces",
     "A gentle, intuitive team, the crab and the fish make clients feel they are in caring hands "
     "with you. The Piscean is full of imaginative ideas and gets along with anyone; the "
     "Cancerian adds the determination, consistency and financial sense that the fish lacks. The "
     "risk is that you both avoid confrontation and let hard decisions drift. Appoint the crab to "
     "keep an eye on deadlines and accounts, and you will flourish in nursing, therapy, the arts, "
     "charity work and hospitality."},
    {"Leo", "Leo",
     "This is a very competitive relationship. Two lions in one office both want the spotlight, "
     "the final say and the credit. Your energy and drive are immense, yet neither of you watches "
     "the budget. Give each of you a separate stage and a shared prize: rival sales regions, or "
     "two launches a year."},
    {"Leo", "Virgo",
     "The Leo dreams on a grand scale and the Virgo checks whether the dream adds up. In the best "
     "case the lion sells the vision with energy and conviction while the Virgo quietly fixes the "
     "logic, the figures and the small print. Trouble comes when the Leo takes the careful "
     "analysis as personal criticism, or when the Virgo, low on drive, fails to keep pace with "
     "the lion's ambitions. Clear roles help a great deal. Publishing, advertising, fashion "
     "houses and the management of a busy clinic suit this odd but productive couple."},
    {"Leo", "Libra",
     "Both of you enjoy an audience and both have a flair for original ideas, so meetings between "
     "you are lively and full of laughter. The Leo supplies ambition and stamina; the Libran "
     "supplies tact, taste and a talent for bringing others round. What you lack together is a "
     "firm hand on costs and a careful plan, and the Libra's hesitation can irritate a lion who "
     "wants a decision now. Bring in a sharp accountant, and you excel in public relations, "
     "fashion, the performing arts, hospitality and diplomacy."},
    {"Leo", "Scorpio",
     "When a lion and a scorpion share a project, you have two of the most determined signs in "
     "the zodiac pushing in the same direction, or in opposite ones. The Leo leads from the front "
     "with charisma and enthusiasm; the Scorpio works behind the scenes, investigates, plans and "
     "controls the money. Together you form a formidable team in entertainment, law, politics and "
     "corporate management. Power struggles are the main hazard: neither of you yields, and the "
     "Scorpio's secrecy can make the open-hearted Leo suspicious, so decide early who owns which "
     "decision."},
    {"Leo", "Sagittarius",
     "Fire meets fire here, and the energy in the room is hard to miss. The Leo and the "
     "Sagittarian are both outgoing, restless and hungry for adventure, so they rarely bore each "
     "other and can win over any audience. Neither keeps a careful eye on money, and the archer's "
     "uneven pace, a blazing week followed by a slack one, can annoy a lion who wants a steady "
     "show. Both do finish what they promise. Tourism, sport, sales and broadcasting suit them, "
     "and a touring show or a roadshow is where the pair shines brightest."},
    {"Leo", "Capricorn",
     "The goat respects results and the lion wants applause, and in a good partnership you can "
     "give each other both. The Capricorn brings the schedule, the cost sheet and the patience to "
     "climb step by step; the Leo brings the flair, the originality and the energy to sell what "
     "the goat has built. Clashes arise over style, since the Capricorn finds the Leo extravagant "
     "and the Leo finds the Capricorn dull and stingy. Your natural ground is a business with a "
     "public face and a hard balance sheet, such as a hotel chain or a luxury label: the Leo "
     "sells it, the Capricorn runs it."},
    {"Leo", "Aquarius",
     "Opposite signs, the lion and the water bearer share a surplus of energy, conviction and "
     "fresh ideas, and sparks fly both ways. You can brainstorm for hours and both of you refuse "
     "to give up once committed, while the Aquarian's planning balances the lion's loose "
     "finances. Media, technology startups, advertising and campaigning organizations give the "
     "two of you room. Watch the credits, though: a Leo left out of the announcement takes it "
     "personally, and the Aquarius, who cares more for the cause than for fame, will not "
     "understand the fuss."},
    {"Leo", "Pisces",
     "The Leo is bold and the Piscean is dreamy, yet both of you have rich imaginations and a "
     "warm heart for the people you serve. The lion can give the fish the confidence and push it "
     "lacks, and the fish can give the lion a deeper sense of what an audience feels. Film, "
     "music, design and children's entertainment suit you. Problems arise when the Pisces drifts "
     "off task and the Leo takes over completely, or when neither of you watches the money, so "
     "set a budget for each project on day one and review it together every week."},
    {"Virgo", "Virgo",
     "When Virgos share a desk, the result is immaculate, well-checked output with very few "
     "mistakes. They share logic, shrewdness, an eye for detail and a sound grasp of figures, so "
     "reports and accounts come out right the first time. Yet neither is a natural initiator, and "
     "fresh ideas are scarce when both prefer refining to inventing; each may also pick at the "
     "other's methods. A clear brief from outside and a habit of praise keep the pair productive "
     "in accounting, editing, laboratory science, data analysis and compliance."},
    {"Virgo", "Libra",
     "The Virgo thinks in facts and the Libran thinks in impressions, and you each have something "
     "the other lacks. The Libra charms clients, smooths disputes and comes up with elegant "
     "ideas; the Virgo checks the numbers and reasons through each step. Your combination works "
     "nicely in graphic design, legal aid, human resources and the running of a small gallery or "
     "boutique. Neither of you is strongly driven, so projects stall while one weighs options and "
     "the other perfects details. Give both a limit: the Libra decides by Friday, the Virgo stops "
     "polishing on Monday."},
    {"Virgo", "Scorpio",
     "Few pairs are as analytically sharp as this one. The Virgo sifts details with cool logic "
     "and the Scorpio digs beneath the surface with intense curiosity and strong instincts, so "
     "between you nothing escapes notice. The scorpion brings determination and a plan that looks "
     "years ahead; the Virgo adds meticulous consistency. The danger is that you both become "
     "critical and guarded, and a working relationship without warmth can wear down. Make time "
     "for plain friendliness, and you will excel in forensic accounting, investigative "
     "journalism, medicine, research and auditing."},
    {"Virgo", "Sagittarius",
     "Method meets adventure in this pairing, and you will have to work at it. The Sagittarian is "
     "sociable, lively and happy to improvise, while the Virgo wants order, logic and exact "
     "figures. The archer's uneven performance and loose spending worry the Virgo, and the "
     "Virgo's fault-finding bores the Sagittarius. Yet you can cover each other well: the archer "
     "wins over customers and the Virgo makes sure the orders are correct. Teaching, publishing, "
     "travel writing and customer service are fields where the two of you find common ground."},
    {"Virgo", "Capricorn",
     "Few offices are as disciplined and businesslike as one run by a Virgo and a Capricorn. You "
     "both respect hard facts, keep your performance steady and treat money with care, so trust "
     "grows quickly between you. The Capricorn supplies ambition, long-term planning and the will "
     "to climb; the Virgo supplies precise analysis and an eye for the flaw in any scheme. "
     "Banking, accounting, engineering and logistics are natural homes for you. Beware of how you "
     "look from outside: an office run only by the two of you can feel like an audit to everyone "
     "else, so invite creative colleagues in and let them be heard."},
    {"Virgo", "Aquarius",
     "The Aquarian is a fountain of unusual ideas and, more surprisingly, the one with the long "
     "plan and the stamina to follow it; the Virgo asks whether each idea will actually work and "
     "checks every figure on the way. You both value reason over sentiment, which helps, but your "
     "rhythms differ: the water bearer runs hot for months, while the Virgo tires and needs a "
     "slower pace. The Aquarius may find the Virgo nitpicking, and the Virgo may find the "
     "Aquarius too trusting in a negotiation. Software, science and engineering suit you; let the "
     "Virgo audit each milestone before the next one begins."},
    {"Virgo", "Pisces",
     "Sitting across the zodiac from each other, the Virgo and the Piscean fill each other's gaps "
     "neatly. The fish has imagination, a sixth sense for moods and a way of making people feel "
     "welcome; the Virgo has logic, order and a good head for numbers. Still, neither of you is "
     "very determined, so work drifts unless someone sets a timetable, and the Virgo's criticism "
     "can wound the sensitive Pisces. Be patient with each other's styles, and healthcare, social "
     "work, the editing of creative manuscripts and the running of an art supply shop will suit "
     "you."},
    {"Libra", "Libra",
     "Two Librans make the most pleasant office imaginable, full of courtesy, good taste and "
     "clever ideas. Clients adore you. The snag is that nobody wants to be the one who decides, "
     "and both of you would rather keep the peace than chase a late payment or draw up a plan. "
     "Low motivation on both sides means that projects can float for months. Take turns at making "
     "the final call and hire help for the books, and you will thrive in design, fashion, the "
     "arts, diplomacy and mediation."},
    {"Libra", "Scorpio",
     "The Libra wants harmony and the Scorpio wants results, and you approach the same task in "
     "very different ways. The scorpion is relentless, intense and highly organized, with an "
     "instinct for hidden motives; the Libran is diplomatic, inventive and liked by everyone. "
     "Friction comes when the Scorpio finds the Libra indecisive and the Libra finds the Scorpio "
     "controlling. Law, consultancy and the art business suit you, and you are never better than "
     "across a negotiating table, where the Libra keeps the room friendly while the Scorpio reads "
     "what the other side is hiding."},
    {"Libra", "Sagittarius",
     "Both of you are sociable and both of you enjoy ideas more than routine, so you get on "
     "famously from the first day. The Sagittarian adds boundless energy and a love of travel; "
     "the Libran adds taste, tact and a knack for bringing opposing sides together. Budgets and "
     "plans tend to slip between your fingers, and the Libra's indecision can stall an archer who "
     "wants to get going. Let the Sagittarius set the pace and the Libra polish the result, and "
     "you make a fine team for tourism, hospitality, public relations, publishing and "
     "international exchange programs."},
    {"Libra", "Capricorn",
     "The Capricorn climbs and the Libran glides, and you may puzzle each other at first. The "
     "goat works patiently, watches every expense and keeps to the plan; the Libra relies on "
     "charm, creativity and a gift for smoothing relationships. Irritation grows if the Capricorn "
     "sees the Libra as frivolous or the Libra sees the Capricorn as a joyless taskmaster. In "
     "truth you need each other, because the goat lacks warmth and fresh ideas while the Libra "
     "lacks structure. Together you can run a successful law practice, an architecture firm or a "
     "luxury brand."},
    {"Libra", "Aquarius",
     "An Aquarian with a cause and a Libran with a sense of fairness can build a coalition out of "
     "people who would never sit at the same table. The Aquarius writes the strategy and keeps "
     "pushing it for years; the Libra finds the wording that lets a skeptic say yes, and softens "
     "the water bearer's blunt, impersonal manner. Resolve is not the Libra's gift, so the "
     "Aquarian should set the milestones. Campaign work, nonprofit management and design for the "
     "public good suit them. Their blind spot is trust: both take partners at their word, so "
     "every sponsorship deal deserves a skeptical second reader."},
    {"Libra", "Pisces",
     "Gentle, creative and easy to like, the two of you create a soft and friendly atmosphere "
     "wherever you work. The Libran brings balance and sound aesthetic judgment, the Piscean "
     "brings intuition and a vivid imagination. Yet your shared weaknesses add up: neither of you "
     "is strongly motivated, determined or good with money, and neither enjoys making plans. Pin "
     "every deadline to the wall where you both see it daily. Choose fields where creativity "
     "matters more than structure, such as illustration, music, interior decoration, counseling "
     "and the gallery trade."},
    {"Scorpio", "Scorpio",
     "When two Scorpios team up, the intensity can be felt down the corridor. You both have "
     "powerful instincts, sharp logic, iron determination and an appetite for getting to the "
     "bottom of things, so your joint work is thorough and strategic. Detective work, surgery, "
     "intelligence, financial analysis and high-stakes negotiation suit the two of you. The risk "
     "lies in trust: each of you keeps secrets, each of you wants control, and a betrayal, real "
     "or imagined, is never forgotten. Agree openly on who leads what."},
    {"Scorpio", "Sagittarius",
     "The Scorpio digs deep while the Sagittarian roams wide, so you rarely approach a problem "
     "from the same angle. The archer is cheerful, outspoken and popular with clients, full of "
     "energy but short on consistency; the scorpion is secretive, strategic and tenacious. You "
     "can bring each other useful balance, with the Sagittarius opening doors and the Scorpio "
     "closing the deal, in sales, field research, travel journalism and consulting. Be careful "
     "with jokes: the archer's offhand remark in a meeting can cost months of the Scorpio's "
     "goodwill."},
    {"Scorpio", "Capricorn",
     "This is one of the most ambitious pairings in any workplace. The Scorpio and the Capricorn "
     "both think strategically, handle money shrewdly and refuse to give up, and they recognize "
     "each other's seriousness at once. The goat supplies structure and patience; the scorpion "
     "adds deep instincts and probing curiosity. Finance, law, corporate management, mining and "
     "government administration reward this powerful alliance, provided authority is clearly "
     "divided. Their weakness is that nobody else gets a word in: they should invite dissent on "
     "purpose, or their plans will be flawless and wrong."},
    {"Scorpio", "Aquarius",
     "Stubborn, determined and sure of your own views, you make a pairing of great strength and "
     "occasional deadlock. The Aquarian turns out inventive ideas by the dozen and thinks about "
     "the wider good; the Scorpio examines every angle, trusts gut feeling and keeps tight "
     "control of resources. The water bearer's openness can clash with the scorpion's secrecy. "
     "Respect each other's independence and you can accomplish remarkable things in scientific "
     "research, technology, psychology and strategic consulting."},
    {"Scorpio", "Pisces",
     "Deeply intuitive, the two of you often understand a situation before the facts arrive. The "
     "Scorpio is the strong partner here, supplying determination, planning and financial "
     "control, while the Piscean offers kindness, imagination and a talent for putting people at "
     "ease. The fish may feel dominated, and the scorpion may grow impatient with the Pisces' "
     "drifting attention. If you use your shared instincts well, psychology, medicine, the arts, "
     "charity management and spiritual care are where you will do excellent work."},
    {"Sagittarius", "Sagittarius",
     "Two Sagittarians together generate enormous energy, laughter and a steady stream of "
     "contacts. You both love freedom, travel and people, and you rarely argue for long. Once you "
     "have promised something, both of you deliver it; the trouble is the road there, which "
     "swings between sprints and lulls, and neither of you is careful with money. Travel, sport, "
     "outdoor education, broadcasting and international sales will let you thrive. Keep your "
     "expenses in one shared file and check it together every Friday."},
    {"Sagittarius", "Capricorn",
     "The Sagittarian wants freedom and the Capricorn wants structure, so you work in opposite "
     "styles. The goat is patient, disciplined and excellent with money and planning; the archer "
     "is lively, friendly and brings in new contacts with ease. The Capricorn may judge the "
     "Sagittarius careless with cash, and the Sagittarius may find the Capricorn rigid and dour. "
     "If you accept each other's roles, the archer can open markets that the goat then manages "
     "with care, a fine arrangement for import and export, publishing and higher education."},
    {"Sagittarius", "Aquarius",
     "Few pairings have this much energy. As a Sagittarian and an Aquarian, you both love "
     "freedom, new experiences and big ideas, and you can talk about the future for hours. The "
     "Aquarius adds careful planning, which steadies the archer's uneven output, while the "
     "Sagittarius brings easy charm and a wide circle of contacts. Travel technology, nonprofit "
     "campaigns, broadcasting and education abroad suit your free spirits. Neither of you is "
     "especially shrewd in negotiations, so read every contract twice: once for what it says and "
     "once for what it leaves out."},
    {"Sagittarius", "Pisces",
     "The Sagittarian and the Piscean are both kind-hearted, sociable and easy to work with, and "
     "the office mood stays friendly when they share it. The archer is outgoing and energetic, "
     "always looking for the next horizon; the fish is quiet, intuitive and richly imaginative. "
     "Their weakness is a shared lack of discipline: neither tracks money well or keeps a steady "
     "pace, and the Sagittarius' bluntness may hurt the gentle Pisces. With a steady organizer "
     "alongside, they suit teaching, aid work, travel writing, music and the arts."},
    {"Capricorn", "Capricorn",
     "A partnership of Capricorns is efficient, serious and highly reliable. You share long-term "
     "goals, a talent for planning and a canny approach to money, so you can build something that "
     "lasts in banking, government, construction or property development. But your office may "
     "lack warmth and creativity, and since neither of you is lively by nature, morale can sink "
     "during a long slog. Bring in people with fresh ideas, and mark every milestone you pass "
     "with something more festive than a new spreadsheet."},
    {"Capricorn", "Aquarius",
     "The Aquarian may have a very haphazard way of reaching an idea, by leaps and hunches, but "
     "once it is chosen, the plan behind it is as thorough as anything the Capricorn would draw "
     "up. Engineering, science and public works all suit them, as long as the goat judges each "
     "proposal by its plan, not by how it was found."},
    {"Capricorn", "Pisces",
     "The Capricorn is grounded and the Piscean floats, yet you can be surprisingly good for each "
     "other. The goat provides order, ambition and a firm grip on the budget; the fish provides "
     "imagination, insight into people and kindness that draws them in. Arts management, "
     "healthcare administration, architecture and charitable foundations suit you. Your "
     "difficulties come from pace and mood, since the Capricorn wants steady output and the "
     "Pisces works in bursts. Give the Pisces deadlines with room inside them, and give the goat "
     "progress reports it can count on."},
    {"Aquarius", "Aquarius",
     "Aquarians working together can change the way a whole company thinks. You are both "
     "inventive, energetic, determined and good at planning, and you share an ideal of progress "
     "for everyone. Meetings can become debates, though, as each of you holds firm opinions, and "
     "neither of you is very shrewd when dealing with hard-nosed partners. Keep a shared vision "
     "in writing and remarkable work follows in technology, science, social reform, aviation and "
     "any kind of startup."},
    {"Aquarius", "Pisces",
     "The Aquarian and the Piscean are both highly original, so you can dream up wonderful "
     "concepts together. The difference is in follow-through: the water bearer has the energy, "
     "determination and planning to turn visions into projects, while the fish relies on "
     "intuition and often loses momentum. Film, humanitarian work, alternative medicine and music "
     "technology suit you. Watch for a quiet drift apart, since the Aquarius may seem detached to "
     "the sensitive Pisces, who in turn seems vague to the Aquarius."},
    {"Pisces", "Pisces",
     "Both of you are very creative by nature. Two Pisceans share a rich imagination, strong "
     "intuition and a gentle way with people, so the atmosphere is kind and inspiring. What you "
     "lack is drive: neither of you is organized, consistent or careful with money, and deadlines "
     "can float away. Find a practical manager to hold the schedule and the purse, then pick art, "
     "music, poetry, photography or healing."},
}};

} // namespace ReadingTables
